#include "ParameterExpander.h"

namespace zepra::db {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Scans one SQL text left to right, copying it to `out` and rewriting named
// parameters where the scanner is in plain statement text.
class Scanner {
public:
    explicit Scanner(const QString& sql)
        : m_sql(sql)
    {
    }

    ExpandedStatement run()
    {
        while (m_pos < m_sql.size()) {
            const QChar c = m_sql.at(m_pos);
            const QChar next = peek(1);
            if (c == QLatin1Char('\'')) {
                const bool escapes = m_pos > 0 && (m_sql.at(m_pos - 1) == QLatin1Char('E') ||
                                                   m_sql.at(m_pos - 1) == QLatin1Char('e')) &&
                                     (m_pos < 2 || !isNamePart(m_sql.at(m_pos - 2)));
                copyQuoted(QLatin1Char('\''), escapes);
            } else if (c == QLatin1Char('"')) {
                copyQuoted(QLatin1Char('"'), false);
            } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
                copyLineComment();
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                copyBlockComment();
            } else if (c == QLatin1Char('$') && tryCopyDollarQuote()) {
                // copied
            } else if (c == QLatin1Char('$')) {
                // Not a quote; a "$" starts no name either ("$1" stays as is).
                m_out += c;
                ++m_pos;
            } else if (c == QLatin1Char(':') && next == QLatin1Char(':')) {
                m_out += QLatin1String("::");
                m_pos += 2;
            } else if (c == QLatin1Char(':') && isNameStart(next)) {
                replaceParameter();
            } else if (isNamePart(c)) {
                copyWord();
            } else {
                m_out += c;
                ++m_pos;
            }
        }
        return {m_out, m_names};
    }

private:
    QChar peek(int ahead) const
    {
        const qsizetype p = m_pos + ahead;
        return p < m_sql.size() ? m_sql.at(p) : QChar();
    }

    // A whole identifier or keyword, so that "$" inside a name (allowed by the
    // server) is never taken for the start of a dollar quote.
    void copyWord()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_sql.size() && isNamePart(m_sql.at(m_pos)))
            ++m_pos;
        m_out += QStringView(m_sql).mid(start, m_pos - start);
    }

    void copyQuoted(QChar quote, bool backslashEscapes)
    {
        const qsizetype start = m_pos++;
        while (m_pos < m_sql.size()) {
            const QChar c = m_sql.at(m_pos);
            if (backslashEscapes && c == QLatin1Char('\\')) {
                m_pos += 2;
                continue;
            }
            ++m_pos;
            if (c == quote) {
                if (peek(0) == quote) { // doubled quote stands for itself
                    ++m_pos;
                    continue;
                }
                break;
            }
        }
        m_pos = std::min(m_pos, m_sql.size());
        m_out += QStringView(m_sql).mid(start, m_pos - start);
    }

    void copyLineComment()
    {
        const qsizetype end = m_sql.indexOf(QLatin1Char('\n'), m_pos);
        const qsizetype stop = end < 0 ? m_sql.size() : end;
        m_out += QStringView(m_sql).mid(m_pos, stop - m_pos);
        m_pos = stop;
    }

    // The server nests block comments, so the scanner does too.
    void copyBlockComment()
    {
        const qsizetype start = m_pos;
        int depth = 0;
        while (m_pos < m_sql.size()) {
            if (m_sql.at(m_pos) == QLatin1Char('/') && peek(1) == QLatin1Char('*')) {
                ++depth;
                m_pos += 2;
            } else if (m_sql.at(m_pos) == QLatin1Char('*') && peek(1) == QLatin1Char('/')) {
                m_pos += 2;
                if (--depth == 0)
                    break;
            } else {
                ++m_pos;
            }
        }
        m_pos = std::min(m_pos, m_sql.size());
        m_out += QStringView(m_sql).mid(start, m_pos - start);
    }

    bool tryCopyDollarQuote()
    {
        qsizetype p = m_pos + 1;
        while (p < m_sql.size() && m_sql.at(p) != QLatin1Char('$')) {
            if (!(m_sql.at(p).isLetterOrNumber() || m_sql.at(p) == QLatin1Char('_')))
                return false;
            ++p;
        }
        if (p >= m_sql.size())
            return false;
        const QString tag = m_sql.mid(m_pos, p - m_pos + 1);
        if (tag.size() > 2 && tag.at(1).isDigit()) // "$1" is a positional parameter
            return false;
        // Only a quote that closes is one: a stray "$$" must not hide the
        // parameters after it.
        const qsizetype close = m_sql.indexOf(tag, p + 1);
        if (close < 0)
            return false;
        const qsizetype stop = close + tag.size();
        m_out += QStringView(m_sql).mid(m_pos, stop - m_pos);
        m_pos = stop;
        return true;
    }

    void replaceParameter()
    {
        qsizetype p = m_pos + 1;
        while (p < m_sql.size() && isNamePart(m_sql.at(p)))
            ++p;
        const QString name = m_sql.mid(m_pos + 1, p - m_pos - 1).toLower();
        qsizetype index = m_names.indexOf(name);
        if (index < 0) {
            m_names.append(name);
            index = m_names.size() - 1;
        }
        // "$1" right after a name character would join it: "x$1" is one
        // identifier to the server and "$$1" opens a dollar quote.
        if (!m_out.isEmpty() && isNamePart(m_out.back()))
            m_out += QLatin1Char(' ');
        m_out += QLatin1Char('$') + QString::number(index + 1);
        m_pos = p;
    }

    const QString& m_sql;
    qsizetype m_pos = 0;
    QString m_out;
    QStringList m_names;
};

} // namespace

ExpandedStatement expandParameters(const QString& sql)
{
    return Scanner(sql).run();
}

} // namespace zepra::db

/*
 * Builds the pieces of the lookup search text: trimming, quoting of literals and identifiers,
 * ASCII-only case changes and a predicate for each panel operator. searchConditionLine combines
 * them. It chooses the column expression by case mode, adjusts the typed value to match, and
 * passes the value through Predicado, which trims it and quotes it with sqlLiteral.
 */
#include "LookupSql.h"

namespace zepra::lookup {

namespace {

bool isBlank(QChar c)
{
    // Every code unit up to U+0020 counts, so tabs, newlines and other control characters are
    // trimmed along with spaces.
    return c.unicode() <= 0x20;
}

QString doubled(QString text, QChar quote)
{
    // Doubles the quote character: O'Neil with a single quote becomes O''Neil.
    return text.replace(quote, QString(2, quote));
}

} // namespace

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString sqlLiteral(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("NULL");
    return QLatin1Char('\'') + doubled(text, QLatin1Char('\'')) + QLatin1Char('\'');
}

QString quotedIdentifier(const QString& name)
{
    return QLatin1Char('"') + doubled(name, QLatin1Char('"')) + QLatin1Char('"');
}

QString asciiUpper(QString text)
{
    for (QChar& c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return text;
}

QString asciiLower(QString text)
{
    for (QChar& c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() - 'A' + 'a');
    }
    return text;
}

bool isPatternOperator(const QString& operador)
{
    return operador == kContendo || operador == kIniciado || operador == kFinalizado;
}

QString Predicado(const QString& operador, const QString& valor)
{
    const QString v = trimBlanks(valor);
    const QString percent = QStringLiteral("%");
    auto like = [](const QString& pattern) {
        return QStringLiteral("LIKE ") + sqlLiteral(pattern) + QStringLiteral(" ESCAPE '' ");
    };
    if (operador == kContendo)
        return like(percent + v + percent);
    if (operador == kIniciado)
        return like(v + percent);
    if (operador == kFinalizado)
        return like(percent + v);
    // The operator text goes in unquoted; it is the raw operator taken from the panel's own list.
    return operador + QLatin1Char(' ') + sqlLiteral(v) + QLatin1Char(' ');
}

QString searchConditionLine(const QString& column, CaseMode mode, const QString& operador,
                            const QString& typed)
{
    const QString quoted = quotedIdentifier(column);
    const QString asText = quoted + QStringLiteral("::text");
    QString expression;
    QString value;
    switch (mode) {
    case CaseMode::Maiusculas:
        expression = QStringLiteral("Upper(%1)").arg(asText);
        value = asciiUpper(typed);
        break;
    case CaseMode::Minusculas:
        expression = QStringLiteral("Lower(%1)").arg(asText);
        value = asciiLower(typed);
        break;
    case CaseMode::Identico:
        // "=" and its kin keep the column's own type, so that numbers and
        // dates compare as numbers and dates; a pattern needs text.
        expression = isPatternOperator(operador) ? asText : quoted;
        value = typed;
        break;
    }
    // For example, column Nome with Maiusculas, Iniciado and "ab" gives WHERE Upper("Nome"::text)
    // LIKE 'AB%' ESCAPE ''.
    return QStringLiteral("WHERE ") + expression + QLatin1Char(' ') + Predicado(operador, value);
}

} // namespace zepra::lookup

#pragma once

// The texts each interface language may show, read from the translation
// sources in i18n/: Portuguese is the language of the source texts, English
// and Spanish those of their translations. A text with place markers ("%1",
// "%n") stands for every text it can become.

#include "TextFit.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace zepra::test {

class LanguageCatalogue {
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    // The catalogue of `language`, from the translation sources in `folder`.
    // Entries still unfinished in a translation source are listed in
    // `unfinished` and left out.
    static LanguageCatalogue read(const QString& folder, int language)
    {
        LanguageCatalogue catalogue;
        // Both sources carry every source text; either gives Portuguese.
        const QString file = folder + (language == Spanish ? QStringLiteral("/zepractb_es.ts")
                                                           : QStringLiteral("/zepractb_en.ts"));
        QFile ts(file);
        if (!ts.open(QIODevice::ReadOnly)) {
            catalogue.m_error = QStringLiteral("cannot read ") + file;
            return catalogue;
        }
        QXmlStreamReader xml(&ts);
        QString context;
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString name = xml.name().toString();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
                if (language == Portuguese)
                    catalogue.add(source);
            } else if (name == QLatin1String("translation") && language != Portuguese) {
                const bool unfinished =
                    xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                if (unfinished)
                    catalogue.m_unfinished << context + QStringLiteral(": ") + source;
                // A plain translation is the element's text; plural forms sit
                // in numerusform elements of their own.
                QStringList forms;
                QString plain;
                while (!xml.atEnd()) {
                    const QXmlStreamReader::TokenType token = xml.readNext();
                    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))
                        break;
                    if (token == QXmlStreamReader::Characters)
                        plain += xml.text();
                    else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numerusform"))
                        forms << xml.readElementText();
                }
                if (forms.isEmpty())
                    forms << plain;
                if (!unfinished) {
                    for (const QString& form : forms)
                        catalogue.add(form);
                }
            }
        }
        if (xml.hasError())
            catalogue.m_error = file + QStringLiteral(": ") + xml.errorString();
        return catalogue;
    }

    // The texts a window may show besides the catalogue's: data (a company's
    // name), names that read the same in every language ("PDF").
    void allowAlso(const QStringList& texts)
    {
        for (const QString& text : texts)
            add(text);
    }

    // Whether `text`, as shown (mnemonic marks and all), belongs to this
    // language. A text without letters (a number, a date, "...") belongs to
    // every language.
    bool allows(const QString& shown) const
    {
        const QString text = normal(shown);
        if (!text.contains(QRegularExpression(QStringLiteral("\\p{L}"))))
            return true;
        if (m_texts.contains(text))
            return true;
        for (const QRegularExpression& pattern : m_patterns) {
            if (pattern.match(text).hasMatch())
                return true;
        }
        return false;
    }

    const QString& error() const { return m_error; }
    const QStringList& unfinished() const { return m_unfinished; }
    qsizetype size() const { return m_texts.size() + qsizetype(m_patterns.size()); }

private:
    // As drawn: without the mnemonic mark, lines without trailing blanks.
    static QString normal(const QString& text)
    {
        QStringList lines = withoutMnemonic(text).split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = line.trimmed();
        return lines.join(QLatin1Char('\n')).trimmed();
    }

    void add(const QString& text)
    {
        const QString n = normal(text);
        static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
        if (!n.contains(marker)) {
            m_texts.insert(n);
            return;
        }
        // "%1 - %2" says nothing of a language and would let anything with a
        // dash through.
        if (!QString(n).remove(marker).contains(QRegularExpression(QStringLiteral("\\p{L}"))))
            return;
        QString pattern;
        qsizetype from = 0;
        for (auto it = marker.globalMatch(n); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            pattern += QRegularExpression::escape(n.mid(from, m.capturedStart() - from)) + QStringLiteral(".*");
            from = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(n.mid(from));
        m_patterns.emplace_back(QRegularExpression::anchoredPattern(pattern),
                                QRegularExpression::DotMatchesEverythingOption);
    }

    QSet<QString> m_texts;
    std::vector<QRegularExpression> m_patterns;
    QStringList m_unfinished;
    QString m_error;
};

} // namespace zepra::test

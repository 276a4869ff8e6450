/*
 * Reads a translation INI file into memory, one text table per section, and answers lookups from
 * the selected section while active.
 */
#include "Localizer.h"

#include <QFile>
#include <QSettings>

#include <stdexcept>

namespace zepra::data {

void Localizer::loadFromFile(const QString& path)
{
    // A file that cannot be opened throws here, before QSettings is asked to read it.
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Cannot open the translation file %1").arg(path).toStdString());
    probe.close();

    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw std::runtime_error(
            QStringLiteral("The translation file %1 is not valid").arg(path).toStdString());

    // State is cleared only after both checks pass, so a failed load keeps the languages loaded
    // before; the selection is reset to none.
    m_languages.clear();
    m_texts.clear();
    m_index = -1;
    for (const QString& language : ini.childGroups()) {
        m_languages << language;
        ini.beginGroup(language);
        QHash<QString, QString>& texts = m_texts[language];
        for (const QString& key : ini.childKeys())
            texts.insert(key, ini.value(key).toString());
        ini.endGroup();
    }
}

void Localizer::setLanguageIndex(int index)
{
    m_index = (index >= 0 && index < m_languages.size()) ? index : -1;
}

QString Localizer::text(const QString& key, const QString& fallback) const
{
    if (!m_active || m_index < 0)
        return fallback;
    // A key missing from the selected language also gives fallback.
    return m_texts.value(m_languages.at(m_index)).value(key, fallback);
}

} // namespace zepra::data

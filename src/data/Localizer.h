#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace zepra::data {

// Texts of the library's own grid and editor widgets in the installation's
// language, read from an INI file whose sections are languages and whose
// keys are the widgets' text identifiers. Inactive (built-in texts) until a
// file is loaded.
class Localizer {
public:
    // Reads every language of the file; throws std::runtime_error when the
    // file cannot be read or parsed.
    void loadFromFile(const QString& path);

    QStringList languages() const { return m_languages; }
    // Selects a language by its index in the file (-1: none).
    void setLanguageIndex(int index);
    int languageIndex() const { return m_index; }

    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }

    // The translated text, or fallback when inactive or not translated.
    QString text(const QString& key, const QString& fallback) const;

private:
    QStringList m_languages;
    QHash<QString, QHash<QString, QString>> m_texts; // language -> key -> text
    int m_index = -1;
    bool m_active = false;
};

} // namespace zepra::data

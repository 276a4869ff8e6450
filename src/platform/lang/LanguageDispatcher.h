#pragma once

#include <QObject>

#include <memory>

class QTranslator;

namespace zepra::lang {

// The interface-language switch of the whole library: 1 Portuguese (the
// language of the source texts), 2 Spanish, 3 English. Setting a language
// installs its translations in the application, and Qt then tells every
// window to retranslate itself at once. Any other number is kept as the
// active value but changes no text, since no window knows that language.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return m_active; }
    void setActiveLanguage(int language);

    static QString languageName(int language); // "Portuguese", "Spanish", "English"

Q_SIGNALS:
    void languageChanged(int language);

private:
    int m_active = Portuguese;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace zepra::lang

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
//
// Two catalogues make up a language: the library's own texts and Qt's
// (the buttons of message boxes, the file and print dialogs), so that a
// standard dialog speaks the language of the window that opened it.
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
    void installCatalogues(int language);
    void removeCatalogues();

    int m_active = Portuguese;
    std::unique_ptr<QTranslator> m_translator; // the library's texts
    std::unique_ptr<QTranslator> m_qtTranslator; // Qt's own dialogs and buttons
};

} // namespace zepra::lang

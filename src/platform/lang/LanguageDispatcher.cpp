#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QTranslator>

namespace zepra::lang {

LanguageDispatcher::LanguageDispatcher(QObject* parent)
    : QObject(parent)
{
}

LanguageDispatcher::~LanguageDispatcher()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString LanguageDispatcher::languageName(int language)
{
    switch (language) {
    case Portuguese:
        return QStringLiteral("Portuguese");
    case Spanish:
        return QStringLiteral("Spanish");
    case English:
        return QStringLiteral("English");
    default:
        return {};
    }
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    const bool known = language >= Portuguese && language <= English;
    const bool changed = language != m_active;
    m_active = language;
    if (!known || !changed)
        return;

    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (language != Portuguese) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = language == Spanish ? QStringLiteral(":/i18n/zepractb_es.qm")
                                                 : QStringLiteral(":/i18n/zepractb_en.qm");
        if (translator->load(file)) {
            QCoreApplication::installTranslator(translator.get());
            m_translator = std::move(translator);
        }
    }
    // Installing or removing a translator posts LanguageChange, which the
    // application hands to every window; deliver it now so that every window
    // shows the new language when this call returns. Coming back to
    // Portuguese from an unknown number there may be no translator to
    // remove, so the change is announced here.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QCoreApplication::sendPostedEvents(app, QEvent::LanguageChange);
        if (!m_translator) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(app, &change);
        }
        // The application passes the change on by posting it to its shown
        // top-level windows: deliver those too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    Q_EMIT languageChanged(language);
}

} // namespace zepra::lang

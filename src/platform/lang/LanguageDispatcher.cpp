#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zepra::lang {

namespace {

// The library's catalogue holds what differs from the Portuguese source
// texts; Qt's catalogues come with the distribution's Qt translations.
QString libraryCatalogue(int language)
{
    switch (language) {
    case LanguageDispatcher::Spanish:
        return QStringLiteral(":/i18n/zepractb_es.qm");
    case LanguageDispatcher::English:
        return QStringLiteral(":/i18n/zepractb_en.qm");
    default:
        return {};
    }
}

QString qtCatalogue(int language)
{
    switch (language) {
    case LanguageDispatcher::Portuguese:
        return QStringLiteral("qtbase_pt_BR");
    case LanguageDispatcher::Spanish:
        return QStringLiteral("qtbase_es");
    case LanguageDispatcher::English:
        return QStringLiteral("qtbase_en");
    default:
        return {};
    }
}

std::unique_ptr<QTranslator> installed(const QString& file, const QString& directory = {})
{
    if (file.isEmpty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, directory) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

LanguageDispatcher::LanguageDispatcher(QObject* parent)
    : QObject(parent)
{
    // Portuguese needs no catalogue of the library's, but Qt's texts are
    // English until one of Qt's is installed.
    installCatalogues(m_active);
}

LanguageDispatcher::~LanguageDispatcher()
{
    removeCatalogues();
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

void LanguageDispatcher::removeCatalogues()
{
    for (std::unique_ptr<QTranslator>* translator : {&m_translator, &m_qtTranslator}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
}

void LanguageDispatcher::installCatalogues(int language)
{
    removeCatalogues();
    m_qtTranslator = installed(qtCatalogue(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    m_translator = installed(libraryCatalogue(language));
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    const bool known = language >= Portuguese && language <= English;
    const bool changed = language != m_active;
    m_active = language;
    if (!known || !changed)
        return;

    installCatalogues(language);
    // Installing or removing a translator posts LanguageChange, which the
    // application hands to every window; deliver it now so that every window
    // shows the new language when this call returns. Coming back to
    // Portuguese from an unknown number there may be nothing to install or
    // remove, so the change is announced here.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QCoreApplication::sendPostedEvents(app, QEvent::LanguageChange);
        if (!m_translator && !m_qtTranslator) {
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

/*
 * Builds the library's shared data module. The connection starts from parameters taken from the
 * installation settings. Each time it connects, it enables the ERP role, applies the session's
 * language parameters and selects the default company. Construction also loads the widget
 * translations from an INI file beside the executable. SetEmpresa later reruns the company
 * statement on a query of the default connection.
 */
#include "DataModule_Library.h"

#include "platform/app/Application.h"
#include "platform/db/InstallationSettings.h"
#include "platform/db/Query.h"
#include "platform/db/RoleActivation.h"
#include "platform/db/SqlResource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace zepra::data {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

// "DEFAULT COMPANY" as a number: the workstation's notation or the plain one;
// anything else (absent, empty, unreadable) is company 1.
double defaultCompany(const QString& text)
{
    bool ok = false;
    // Tries the workstation locale first and falls back to the C locale, trimming the text for
    // both: " 3 " gives 3, and an empty or unreadable value gives company 1.
    double v = QLocale::system().toDouble(text.trimmed(), &ok);
    if (!ok)
        v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? v : 1.0;
}

void runSetEmpresa(db::Query& q, double codigo)
{
    // Shared by the after-connect step and SetEmpresa, so both choose the company through the same
    // statement and the bound parameter "empresa".
    q.setSql(db::sqlResourceLines(QStringLiteral("data/set_empresa.sql")));
    q.setFloat(QStringLiteral("empresa"), codigo);
    q.exec();
}

} // namespace

TDataModule_Library::TDataModule_Library(QObject* parent)
    : QObject(parent)
    , siLangDispatcher_Main(new lang::LanguageDispatcher(this))
{
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    Database1.setParams(defaultParams());
    // The hook is installed in the constructor, before the module is handed out, so the first
    // connection runs Database1AfterConnect as well as every later one.
    Database1.setAfterConnect([this](db::Database& sender) { Database1AfterConnect(sender); });
    // A failure here is shown and the library still loads.
    app::guard([this] { DataModuleCreate(); });
}

TDataModule_Library::~TDataModule_Library() = default;

QStringList TDataModule_Library::defaultParams()
{
    const db::InstallationSettings settings = db::InstallationSettings::load();
    return {
        QStringLiteral("SERVER NAME=") + settings.server,
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME=") + settings.user,
        QStringLiteral("PASSWORD="),
        QStringLiteral("DEFAULT COMPANY=") +
            (settings.defaultCompany.isEmpty() ? QStringLiteral("1") : settings.defaultCompany),
    };
}

QString TDataModule_Library::translationFilePath()
{
    QString dir;
    if (QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    // Without an application object, the path of the running executable is resolved through
    // /proc/self/exe and its last segment is dropped: "/opt/erp/bin/host" becomes "/opt/erp/bin".
    if (dir.isEmpty())
        dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    return QDir(dir).filePath(QStringLiteral("traducaodevexpress.ini"));
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = translationFilePath();
    if (!QFileInfo::exists(path))
        return;
    // An exception from loadFromFile leaves this method and reaches app::guard in the constructor;
    // the localizer then stays inactive.
    cxLocalizer.loadFromFile(path);
    // The second language of the file; a file with one language has only that.
    const int count = int(cxLocalizer.languages().size());
    // A file with no sections gives count 0 and index -1, which setLanguageIndex keeps as no
    // language, so text() returns its fallbacks even though the localizer is active.
    cxLocalizer.setLanguageIndex(count >= 2 ? 1 : count - 1);
    cxLocalizer.setActive(true);
}

void TDataModule_Library::Database1AfterConnect(db::Database& sender)
{
    // The role is enabled before the other statements of this step, so they run with it.
    db::enableErpRole(sender.handle(), db::InstallationSettings::loadChecked().rolePassword());

    db::Query q(sender.alias());
    q.setSql(db::sqlResourceLines(QStringLiteral("data/set_nls_parameters.sql")));
    q.exec();

    // The company comes back out of the connection's own DEFAULT COMPANY parameter, which
    // defaultParams fills with "1" when the installation sets none.
    runSetEmpresa(q, defaultCompany(sender.param(QStringLiteral("DEFAULT COMPANY"))));
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    db::Query q;
    runSetEmpresa(q, codigo_empresa);
}

} // namespace zepra::data

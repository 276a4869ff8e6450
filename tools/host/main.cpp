// zepra-host: plays the ERP's desktop executable for the report library.
//
//   zepra-host [--library PATH] [--smoke]
//
// Settings come from the installation file ($ZEPRA_SETTINGS or
// ~/.config/zepra/zepra.ini): [database] server, user, role_password_file,
// default_company; [host] language (1 Portuguese, 2 Spanish, 3 English).
// --smoke logs in, hands the session to the library, tears it down and exits.

#include "HostSession.h"
#include "HostWindow.h"
#include "LibraryHandle.h"

#include "platform/db/InstallationSettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>

#include <cstdio>

namespace {

// The installation's settings, read and checked as the library reads them:
// a missing or broken file, server entry or role password file stops the
// host with a message naming it, before it connects anywhere.
HostSession::Settings readSettings()
{
    const zepra::db::InstallationSettings installation = zepra::db::InstallationSettings::loadChecked();
    HostSession::Settings s;
    s.server = installation.requiredServer();
    s.user = installation.user;
    if (!installation.defaultCompany.isEmpty())
        s.company = installation.defaultCompany;
    s.rolePassword = installation.rolePassword();
    QSettings ini(installation.path, QSettings::IniFormat);
    s.language = ini.value(QStringLiteral("host/language"), QStringLiteral("1")).toString();
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zepra-host"));
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption libraryOption(QStringLiteral("library"), QStringLiteral("The report library."),
                                     QStringLiteral("path"),
                                     QDir(QApplication::applicationDirPath())
                                         .filePath(QStringLiteral("../lib/libzepractb.so")));
    QCommandLineOption smokeOption(QStringLiteral("smoke"),
                                   QStringLiteral("Hand the session over, tear down and exit."));
    parser.addOption(libraryOption);
    parser.addOption(smokeOption);
    parser.process(app);

    try {
        const HostSession::Settings settings = readSettings();
        int status = 0;
        {
            LibraryHandle library(parser.value(libraryOption));
            HostSession session(settings);
            {
                HostWindow window(session, library);
                if (!window.syncSession()) {
                    status = 1;
                } else if (!parser.isSet(smokeOption)) {
                    window.show();
                    status = app.exec();
                }
            }
            library.LibExit();
        }
        if (parser.isSet(smokeOption) && status == 0)
            std::puts("zepra-host: session handed over and library torn down");
        return status;
    } catch (const zepra::db::SettingsError& e) {
        std::fprintf(stderr, "zepra-host: %s\n", qPrintable(e.message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zepra-host: %s\n", e.what());
        return 1;
    }
}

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

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace {

HostSession::Settings readSettings()
{
    QString path = qEnvironmentVariable("ZEPRA_SETTINGS");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/zepra/zepra.ini");
    QSettings ini(path, QSettings::IniFormat);
    HostSession::Settings s;
    s.server = ini.value(QStringLiteral("database/server")).toString();
    s.user = ini.value(QStringLiteral("database/user")).toString();
    s.company = ini.value(QStringLiteral("database/default_company"), QStringLiteral("1")).toString();
    s.language = ini.value(QStringLiteral("host/language"), QStringLiteral("1")).toString();
    QFile pw(ini.value(QStringLiteral("database/role_password_file")).toString());
    if (pw.open(QIODevice::ReadOnly))
        s.rolePassword = QString::fromUtf8(pw.readLine()).trimmed();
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
        HostSession session(readSettings());
        int status = 0;
        {
            LibraryHandle library(parser.value(libraryOption));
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
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zepra-host: %s\n", e.what());
        return 1;
    }
}

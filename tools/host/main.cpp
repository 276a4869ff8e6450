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
#include "platform/lang/LanguageDispatcher.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>

#include <cstdio>

namespace {

// The program's own texts.
struct HostProgram {
    Q_DECLARE_TR_FUNCTIONS(HostProgram)
};

// The interface language the installation gives the host, read before
// anything else so that the host's first word is in it already: 1
// (Portuguese, the language of the source texts) when the file or the entry
// is missing or no number. Whatever the entry says is handed to the library
// as it is.
QString configuredLanguage()
{
    const QSettings ini(zepra::db::InstallationSettings::settingsPath(), QSettings::IniFormat);
    return ini.value(QStringLiteral("host/language"), QStringLiteral("1")).toString().trimmed();
}

// The installation's settings, read and checked as the library reads them:
// a missing or broken file, server entry or role password file stops the
// host with a message naming it, before it connects anywhere.
HostSession::Settings readSettings(const QString& language)
{
    const zepra::db::InstallationSettings installation = zepra::db::InstallationSettings::loadChecked();
    HostSession::Settings s;
    s.server = installation.requiredServer();
    s.user = installation.user;
    if (!installation.defaultCompany.isEmpty())
        s.company = installation.defaultCompany;
    s.rolePassword = installation.rolePassword();
    s.language = language;
    return s;
}

void fail(const QString& message)
{
    std::fprintf(stderr, "zepra-host: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zepra-host"));
    // The host's texts are in the library's catalogue; the host installs
    // the catalogue of its language itself, so that it speaks it before the
    // library is loaded and whether or not the library takes the session.
    // The library switches to the same language when the session is handed
    // over (the LANGUAGE row), and removes only its own catalogue at LibExit.
    const QString language = configuredLanguage();
    zepra::lang::LanguageDispatcher hostLanguage;
    hostLanguage.setActiveLanguage(language.toInt());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        HostProgram::tr("Faz o papel do programa do ERP que usa a biblioteca de relatórios."));
    // Qt's own help option has no Spanish text in Qt's translations.
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        HostProgram::tr("Mostra esta ajuda."));
    const QCommandLineOption libraryOption(
        QStringLiteral("library"), HostProgram::tr("A biblioteca de relatórios."), HostProgram::tr("caminho"),
        QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("../lib/libzepractb.so")));
    const QCommandLineOption smokeOption(QStringLiteral("smoke"),
                                         HostProgram::tr("Entrega a sessão à biblioteca, encerra a biblioteca e sai."));
    parser.addOption(helpOption);
    parser.addOption(libraryOption);
    parser.addOption(smokeOption);
    parser.process(app);
    if (parser.isSet(helpOption))
        parser.showHelp(0);

    try {
        const HostSession::Settings settings = readSettings(language);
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
            std::printf("zepra-host: %s\n",
                        qPrintable(HostProgram::tr("sessão entregue à biblioteca, biblioteca encerrada")));
        return status;
    } catch (const zepra::db::SettingsError& e) {
        fail(e.message());
        return 1;
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
        return 1;
    }
}

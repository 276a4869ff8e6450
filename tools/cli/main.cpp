// ctb-report: the library's reports without a window, one at a time or in
// batches. Every report, its options and its forms come from the library's
// catalog of reports (see Usage.cpp for the text --help prints).
//
// It logs in like the ERP host: the installation settings ($ZEPRA_SETTINGS),
// libpq's environment for what they leave out, the ERP role enabled and the
// company asked for made current. A batch runs each report as a worker: this
// program again, for that one report. Exit status: 0 done, 1 failure,
// 2 usage, 3 no data for the period (nothing written), 130 interrupted.

#include "CliLanguage.h"
#include "Command.h"
#include "Modes.h"
#include "ReportRuns.h"
#include "ServerFailures.h"
#include "Usage.h"
#include "batch/BatchCommand.h"
#include "workers/Interruption.h"

#include "platform/db/DbError.h"
#include "platform/db/InstallationSettings.h"
#include "platform/files/OutputTransaction.h"
#include "platform/lang/LanguageDispatcher.h"
#include "platform/report/ReportError.h"
#include "reports/catalog/ReportDescriptor.h"

#include <QApplication>
#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <exception>

namespace {

using namespace zepra;

// The message and exit status of a run that failed.
int reportFailure(const std::exception_ptr& failure)
{
    const auto usage = [](const char* message) {
        std::fprintf(stderr, "ctb-report: %s\n%s", message, qPrintable(cli::usageText()));
        return cli::Usage;
    };
    try {
        std::rethrow_exception(failure);
    } catch (const cli::UsageError& e) {
        return usage(e.what());
    } catch (const reports::InvalidArguments& e) {
        return usage(e.what());
    } catch (const db::DbError& e) {
        cli::tellUser(e.message());
        switch (cli::serverFailure(e)) {
        case cli::ServerFailure::RecoveryConflict:
            return cli::RecoveryConflict;
        case cli::ServerFailure::ConnectionEnded:
            return cli::ConnectionEnded;
        case cli::ServerFailure::NotAcceptingLogins:
            return cli::ServerBusy;
        case cli::ServerFailure::Other:
            break;
        }
        if (dynamic_cast<const db::ConnectionError*>(&e) && !dynamic_cast<const db::ConnectionLost*>(&e))
            return cli::ServerUnreachable;
    } catch (const cli::PromotedServerError& e) {
        cli::tellUser(QString::fromUtf8(e.what()));
        return cli::ServerPromoted;
    } catch (const db::SettingsError& e) {
        cli::tellUser(e.message());
    } catch (const files::OutputError& e) {
        cli::tellUser(e.message());
    } catch (const report::ReportError& e) {
        cli::tellUser(e.message());
    } catch (const std::exception& e) {
        cli::tellUser(QString::fromUtf8(e.what()));
    }
    return cli::Failed;
}

// The report the first words name: the command, and a view's switch
// wherever it stands among the options (taken out of them; a value right
// after it goes to the option it stands for). Throws UsageError for a
// view's switch given twice.
const reports::ReportDescriptor* selectReport(const QString& command, QStringList& args)
{
    for (const reports::ReportDescriptor* report : reports::reportCatalog()) {
        if (report->command() != command || report->view().isEmpty())
            continue;
        const QString viewSwitch = QLatin1String("--") + report->view();
        const qsizetype at = args.indexOf(viewSwitch);
        if (at < 0)
            continue;
        args.removeAt(at);
        if (args.contains(viewSwitch))
            throw cli::UsageError(QCoreApplication::translate("ctb-report", "--%1 informado duas vezes").arg(report->view()));
        const QString valueOption = report->viewValueOption();
        if (!valueOption.isEmpty() && at < args.size() && !args[at].startsWith(QLatin1String("--")))
            args.insert(at, QLatin1String("--") + valueOption);
        return report;
    }
    return reports::findReport(command, {});
}

// Qt wants a private folder for the session's runtime files and warns on
// every run when the environment names none (a cron job, a service): one of
// the user's own in the temporary folder, as Qt itself would fall back to,
// made private here so that nothing is said about it.
void provideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray folder = QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(::geteuid());
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return;
    struct stat info {};
    if (::lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", folder);
}

int run(const reports::ReportDescriptor& report, const QStringList& args)
{
    switch (cli::modeOf(report, args)) {
    case cli::Mode::Part:
        return cli::runPart(report, args);
    case cli::Mode::Batch:
        return cli::runBatch(report, args);
    case cli::Mode::Single:
        break;
    }
    return cli::runSingle(report, args);
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything could be interrupted: Ctrl+C never ends the program
    // in the middle of a file or leaves a statement running on the server.
    cli::Interruption::install();
    // Nothing here is shown: reports are laid out with real fonts on the
    // offscreen platform, whatever display the environment names (a display
    // that is not there would abort the start). Only a platform the user
    // asks for explicitly is used instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    provideRuntimeFolder();
    QApplication app(argc, argv);
    // Every message, the usage text included, in the user's language.
    lang::LanguageDispatcher language;
    language.setActiveLanguage(cli::interfaceLanguage());
    QStringList args = QApplication::arguments().mid(1);

    if (args.isEmpty() || args.first() == QLatin1String("--help")) {
        std::fputs(qPrintable(cli::usageText()), args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? cli::Usage : cli::Ok;
    }
    const QString command = args.takeFirst();
    try {
        const reports::ReportDescriptor* report = selectReport(command, args);
        if (!report) {
            std::fprintf(stderr, "ctb-report: %s\n%s",
                         qPrintable(QCoreApplication::translate("ctb-report", "comando desconhecido '%1'")
                                        .arg(reports::shownArgument(command))),
                         qPrintable(cli::usageText()));
            return cli::Usage;
        }
        return run(*report, args);
    } catch (...) {
        // Whatever the cancelled statement or the shut socket made of the
        // run, it ended because the user asked it to.
        if (!cli::Interruption::requested())
            return reportFailure(std::current_exception());
        cli::tellUser(QCoreApplication::translate("ctb-report", "interrompido; nenhum arquivo inacabado foi mantido"));
        return cli::Interrupted;
    }
}

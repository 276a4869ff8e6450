// ctb-report: the library's two reports without a window, one at a time or
// in batches (see kUsage).
//
// It logs in like the ERP host: the installation settings ($ZEPRA_SETTINGS),
// libpq's environment for what they leave out, the ERP role enabled and the
// company asked for made current. A batch runs each report as a worker: this
// program again, for that one report. Exit status: 0 done, 1 failure,
// 2 usage, 3 no data for the period (nothing written), 130 interrupted.

#include "BalanceSheetCommand.h"
#include "Command.h"
#include "ComparativeCommand.h"
#include "IncomeStatementCommand.h"
#include "batch/BatchCommand.h"
#include "workers/Interruption.h"

#include "platform/db/DbError.h"
#include "platform/db/InstallationSettings.h"
#include "platform/files/OutputTransaction.h"
#include "platform/report/ReportError.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>

namespace {

const char* kUsage =
    "usage: ctb-report dre --empresa N --de DD/MM/AAAA --ate DD/MM/AAAA [--objeto-custo]\n"
    "                      [--pdf FILE] [--json FILE] [--xlsx FILE] [--csv FILE] [--print-sql FILE]\n"
    "       ctb-report dre --comparativo --empresa N --meses MM/AAAA-MM/AAAA [--sem-av]\n"
    "                      [--pdf FILE] [--xlsx FILE] [--json FILE] [--jobs N]\n"
    "       ctb-report balanco --empresa N --data-base DD/MM/AAAA [--pdf FILE] [--json FILE]\n"
    "                          [--xlsx FILE] [--csv FILE] [--print-sql FILE]\n"
    "       ctb-report dre (--empresa N,N,... | --todas) --meses MM/AAAA-MM/AAAA --saida DIR\n"
    "                      [--objeto-custo] [--pdf] [--xlsx] [--csv] [--json] [--jobs N]\n"
    "       ctb-report balanco (--empresa N,N,... | --todas) --saida DIR\n"
    "                          (--datas DD/MM/AAAA,... | --fins-de-mes MM/AAAA-MM/AAAA)\n"
    "                          [--pdf] [--xlsx] [--csv] [--json] [--jobs N]\n"
    "--xlsx writes the figures as a workbook; --csv as CSV files (';' and decimal commas),\n"
    "one per table, named FILE_<table>.csv when there are several.\n"
    "--print-sql writes the statements as run, with their parameters, as a psql script.\n"
    "With --saida the command is a batch: one report per company (--todas: every company\n"
    "the user may see) and whole month or base date (--fins-de-mes: the last day of each\n"
    "month), each written in every format given as a switch into DIR, named\n"
    "CTB003_<company>_<AAAA-MM>.<format> or CTB004_<company>_<AAAA-MM-DD>.<format>.\n"
    "A line on standard error as each report ends, a summary at the end; exit status 0\n"
    "when all were written, 3 when some had no data and none failed, 1 when any failed.\n"
    "--jobs N runs up to N reports (of a comparison: N months) at once, each in a process\n"
    "and on a connection of its own (default 1).\n"
    "A report reads one moment of the database, and a comparison or a batch one moment for\n"
    "all its reports: the outputs name it (the PDF's footer, \"momento\" in the JSON, a\n"
    "property of the workbook). A single report given --snapshot ID --momento ISO-8601\n"
    "reads the snapshot another session exported at that moment, as a batch's workers do.\n"
    "Ctrl+C cancels the running statements on the server, keeps no unfinished file and\n"
    "exits with status 130.\n";

struct CommandSpec {
    const char* name;
    QStringList valueOptions;
    QStringList switches;
    std::function<int(const zepra::cli::CommandLine&)> run;
};

// The options only a batch takes: any of them makes the command a batch.
bool isBatch(const QStringList& args)
{
    static const QStringList batchOptions{QStringLiteral("--saida"), QStringLiteral("--todas"),
                                          QStringLiteral("--meses"), QStringLiteral("--datas"),
                                          QStringLiteral("--fins-de-mes"), QStringLiteral("--jobs")};
    return std::any_of(args.begin(), args.end(), [](const QString& arg) { return batchOptions.contains(arg); });
}

// The message and exit status of a run that failed.
int reportFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const zepra::cli::UsageError& e) {
        std::fprintf(stderr, "ctb-report: %s\n%s", e.what(), kUsage);
        return zepra::cli::Usage;
    } catch (const zepra::db::DbError& e) {
        std::fprintf(stderr, "ctb-report: %s\n", qPrintable(e.message()));
    } catch (const zepra::db::SettingsError& e) {
        std::fprintf(stderr, "ctb-report: %s\n", qPrintable(e.message()));
    } catch (const zepra::files::OutputError& e) {
        std::fprintf(stderr, "ctb-report: %s\n", qPrintable(e.message()));
    } catch (const zepra::report::ReportError& e) {
        std::fprintf(stderr, "ctb-report: %s\n", qPrintable(e.message()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ctb-report: %s\n", e.what());
    }
    return zepra::cli::Failed;
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything could be interrupted: Ctrl+C never ends the program
    // in the middle of a file or leaves a statement running on the server.
    zepra::cli::Interruption::install();
    // Nothing here is shown: reports are laid out with real fonts on the
    // offscreen platform, whatever display the environment names (a display
    // that is not there would abort the start). Only a platform the user
    // asks for explicitly is used instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);

    const QStringList formats{QStringLiteral("pdf"), QStringLiteral("xlsx"), QStringLiteral("csv"),
                              QStringLiteral("json")};
    // How a worker reads its parent's moment (see workers/SharedSnapshot.h).
    const QStringList snapshot{QStringLiteral("snapshot"), QStringLiteral("momento")};
    const CommandSpec commands[] = {
        {"dre",
         QStringList{QStringLiteral("empresa"), QStringLiteral("de"), QStringLiteral("ate"),
                     QStringLiteral("print-sql")} + formats + snapshot,
         {QStringLiteral("objeto-custo")},
         zepra::cli::runIncomeStatement},
        {"balanco",
         QStringList{QStringLiteral("empresa"), QStringLiteral("data-base"), QStringLiteral("print-sql")} + formats
             + snapshot,
         {},
         zepra::cli::runBalanceSheet},
        {"dre --comparativo",
         {QStringLiteral("empresa"), QStringLiteral("meses"), QStringLiteral("pdf"), QStringLiteral("xlsx"),
          QStringLiteral("json"), QStringLiteral("jobs")},
         {QStringLiteral("sem-av")},
         zepra::cli::runComparativeIncomeStatement},
        {"dre --coluna-comparativo",
         QStringList{QStringLiteral("empresa"), QStringLiteral("meses")} + snapshot,
         {},
         zepra::cli::runComparativeMonth},
        // In a batch the formats are switches: the folder names the files.
        {"dre --saida",
         {QStringLiteral("empresa"), QStringLiteral("meses"), QStringLiteral("saida"), QStringLiteral("jobs")},
         QStringList{QStringLiteral("todas"), QStringLiteral("objeto-custo")} + formats,
         zepra::cli::runIncomeStatementBatch},
        {"balanco --saida",
         {QStringLiteral("empresa"), QStringLiteral("datas"), QStringLiteral("fins-de-mes"),
          QStringLiteral("saida"), QStringLiteral("jobs")},
         QStringList{QStringLiteral("todas")} + formats,
         zepra::cli::runBalanceSheetBatch},
    };

    if (args.isEmpty() || args.first() == QLatin1String("--help")) {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? zepra::cli::Usage : zepra::cli::Ok;
    }
    QString name = args.takeFirst();
    // The months side by side are the income statement's other form, and a
    // month of them the form their workers run.
    if (name == QLatin1String("dre") && args.removeAll(QStringLiteral("--comparativo")) > 0)
        name = QStringLiteral("dre --comparativo");
    else if (name == QLatin1String("dre") && args.removeAll(QStringLiteral("--coluna-comparativo")) > 0)
        name = QStringLiteral("dre --coluna-comparativo");
    else if ((name == QLatin1String("dre") || name == QLatin1String("balanco")) && isBatch(args))
        name += QStringLiteral(" --saida");
    for (const CommandSpec& command : commands) {
        if (name != QLatin1String(command.name))
            continue;
        try {
            const zepra::cli::CommandLine line(args, command.valueOptions, command.switches);
            return command.run(line);
        } catch (...) {
            // Whatever the cancelled statement or the shut socket made of
            // the run, it ended because the user asked it to.
            if (!zepra::cli::Interruption::requested())
                return reportFailure(std::current_exception());
            std::fprintf(stderr, "ctb-report: interrupted; no unfinished file was kept\n");
            return zepra::cli::Interrupted;
        }
    }
    std::fprintf(stderr, "ctb-report: unknown command '%s'\n%s", qPrintable(name), kUsage);
    return zepra::cli::Usage;
}

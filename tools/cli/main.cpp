// ctb-report: the library's two reports without a window.
//
//   ctb-report dre --empresa N --de DD/MM/AAAA --ate DD/MM/AAAA [--objeto-custo]
//                  [--pdf FILE] [--json FILE]
//   ctb-report dre --comparativo --empresa N --meses MM/AAAA-MM/AAAA [--sem-av]
//                  [--pdf FILE] [--xlsx FILE] [--json FILE]
//   ctb-report balanco --empresa N --data-base DD/MM/AAAA [--pdf FILE] [--json FILE]
//
// It logs in like the ERP host: the installation settings ($ZEPRA_SETTINGS),
// libpq's environment for what they leave out, the ERP role enabled and the
// company asked for made current. Exit status: 0 done, 1 failure, 2 usage,
// 3 no data for the period (nothing written).

#include "BalanceSheetCommand.h"
#include "Command.h"
#include "ComparativeCommand.h"
#include "IncomeStatementCommand.h"

#include "platform/db/DbError.h"
#include "platform/db/InstallationSettings.h"
#include "platform/files/OutputTransaction.h"
#include "platform/report/ReportError.h"

#include <QApplication>

#include <cstdio>
#include <functional>

namespace {

const char* kUsage =
    "usage: ctb-report dre --empresa N --de DD/MM/AAAA --ate DD/MM/AAAA [--objeto-custo]\n"
    "                      [--pdf FILE] [--json FILE] [--xlsx FILE] [--csv FILE] [--print-sql FILE]\n"
    "       ctb-report dre --comparativo --empresa N --meses MM/AAAA-MM/AAAA [--sem-av]\n"
    "                      [--pdf FILE] [--xlsx FILE] [--json FILE]\n"
    "       ctb-report balanco --empresa N --data-base DD/MM/AAAA [--pdf FILE] [--json FILE]\n"
    "                          [--xlsx FILE] [--csv FILE] [--print-sql FILE]\n"
    "--xlsx writes the figures as a workbook; --csv as CSV files (';' and decimal commas),\n"
    "one per table, named FILE_<table>.csv when there are several.\n"
    "--print-sql writes the statements as run, with their parameters, as a psql script.\n";

struct CommandSpec {
    const char* name;
    QStringList valueOptions;
    QStringList switches;
    std::function<int(const zepra::cli::CommandLine&)> run;
};

} // namespace

int main(int argc, char** argv)
{
    // Nothing here is shown: reports are laid out with real fonts on the
    // offscreen platform, whatever display the environment names (a display
    // that is not there would abort the start). Only a platform the user
    // asks for explicitly is used instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);

    const CommandSpec commands[] = {
        {"dre",
         {QStringLiteral("empresa"), QStringLiteral("de"), QStringLiteral("ate"),
          QStringLiteral("pdf"), QStringLiteral("json"), QStringLiteral("xlsx"), QStringLiteral("csv"),
          QStringLiteral("print-sql")},
         {QStringLiteral("objeto-custo")},
         zepra::cli::runIncomeStatement},
        {"balanco",
         {QStringLiteral("empresa"), QStringLiteral("data-base"), QStringLiteral("pdf"),
          QStringLiteral("json"), QStringLiteral("xlsx"), QStringLiteral("csv"), QStringLiteral("print-sql")},
         {},
         zepra::cli::runBalanceSheet},
        {"dre --comparativo",
         {QStringLiteral("empresa"), QStringLiteral("meses"), QStringLiteral("pdf"),
          QStringLiteral("xlsx"), QStringLiteral("json")},
         {QStringLiteral("sem-av")},
         zepra::cli::runComparativeIncomeStatement},
    };

    if (args.isEmpty() || args.first() == QLatin1String("--help")) {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? zepra::cli::Usage : zepra::cli::Ok;
    }
    QString name = args.takeFirst();
    // The months side by side are the income statement's other form.
    if (name == QLatin1String("dre") && args.removeAll(QStringLiteral("--comparativo")) > 0)
        name = QStringLiteral("dre --comparativo");
    for (const CommandSpec& command : commands) {
        if (name != QLatin1String(command.name))
            continue;
        try {
            const zepra::cli::CommandLine line(args, command.valueOptions, command.switches);
            return command.run(line);
        } catch (const zepra::cli::UsageError& e) {
            std::fprintf(stderr, "ctb-report: %s\n%s", e.what(), kUsage);
            return zepra::cli::Usage;
        } catch (const zepra::db::DbError& e) {
            std::fprintf(stderr, "ctb-report: %s\n", qPrintable(e.message()));
            return zepra::cli::Failed;
        } catch (const zepra::db::SettingsError& e) {
            std::fprintf(stderr, "ctb-report: %s\n", qPrintable(e.message()));
            return zepra::cli::Failed;
        } catch (const zepra::files::OutputError& e) {
            std::fprintf(stderr, "ctb-report: %s\n", qPrintable(e.message()));
            return zepra::cli::Failed;
        } catch (const zepra::report::ReportError& e) {
            std::fprintf(stderr, "ctb-report: %s\n", qPrintable(e.message()));
            return zepra::cli::Failed;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ctb-report: %s\n", e.what());
            return zepra::cli::Failed;
        }
    }
    std::fprintf(stderr, "ctb-report: unknown command '%s'\n%s", qPrintable(name), kUsage);
    return zepra::cli::Usage;
}

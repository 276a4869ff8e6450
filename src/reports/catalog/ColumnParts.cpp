/*
 * Shared by the income statement's side-by-side views: the --sem-av option and a helper that runs
 * one worker per column and reads each worker's text output back into a column.
 */
#include "ColumnParts.h"

#include "reports/income_statement/comparative/MonthColumnText.h"

#include <QCoreApplication>

namespace zepra::reports {

OptionSpec noVerticalAnalysisOption()
{
    return {"sem-av", nullptr, false,
            QT_TRANSLATE_NOOP("ReportOptions", "sem a análise vertical (a parte de cada linha na receita líquida)")};
}

QList<income_statement::comparative::StatementColumn> columnsInWorkers(
    WorkerLauncher& workers, int jobs, const QStringList& selector, const QList<ReportArguments>& parts,
    const std::function<QString(int)>& heading)
{
    QList<QStringList> commandLines;
    for (const ReportArguments& part : parts)
        commandLines.append(selector + QStringList{QStringLiteral("--parte")} + part.toCommandLine());
    QList<income_statement::comparative::StatementColumn> columns;
    for (const QByteArray& output : workers.run(commandLines, jobs, heading))
        columns.append(income_statement::comparative::monthColumnFromText(output));
    return columns;
}

} // namespace zepra::reports

#include "BatchCommand.h"

#include "BatchPlan.h"
#include "BatchProgress.h"
#include "CliSession.h"
#include "Command.h"
#include "workers/WorkerPool.h"

#include "reports/income_statement/comparative/ComparativeStatement.h"

#include <cstdio>

namespace zepra::cli {

namespace {

// --empresa 1,2,5 or --todas. The companies given by code are checked by
// their own reports (a company the user may not see fails alone); --todas
// logs in once to read the list the windows offer.
QList<double> batchCompanies(const CommandLine& args)
{
    const bool all = args.has(QStringLiteral("todas"));
    if (all == args.has(QStringLiteral("empresa")))
        throw UsageError("a batch takes either --empresa N,N,... or --todas");
    if (!all)
        return args.companies();
    const QList<double> companies = CliSession().visibleCompanies();
    if (companies.isEmpty())
        throw std::runtime_error("the user may see no company");
    return companies;
}

int runBatch(const QList<BatchTask>& tasks, const CommandLine& args, const BatchOutputs& outputs)
{
    const int jobs = args.jobs();
    BatchProgress progress(int(tasks.size()), stderr);
    QList<QStringList> commandLines;
    for (const BatchTask& task : tasks)
        commandLines.append(task.arguments);
    const bool completed = WorkerPool(jobs).run(
        commandLines, [&](int index, const WorkerResult& result) { progress.reportEnded(tasks.at(index), result); });
    progress.printSummary(!completed, outputs.folder().absolutePath());
    return progress.exitStatus(!completed);
}

} // namespace

int runIncomeStatementBatch(const CommandLine& args)
{
    const reports::income_statement::comparative::MonthRange months = batchMonths(args);
    args.jobs(); // a mistake in the command line before anything is made
    const QList<double> companies = batchCompanies(args);
    const BatchOutputs outputs = BatchOutputs::fromCommandLine(args);
    return runBatch(incomeStatementBatch(companies, months, args.has(QStringLiteral("objeto-custo")), outputs),
                    args, outputs);
}

int runBalanceSheetBatch(const CommandLine& args)
{
    const QList<QDate> dates = balanceSheetDates(args);
    args.jobs();
    const QList<double> companies = batchCompanies(args);
    const BatchOutputs outputs = BatchOutputs::fromCommandLine(args);
    return runBatch(balanceSheetBatch(companies, dates, outputs), args, outputs);
}

} // namespace zepra::cli

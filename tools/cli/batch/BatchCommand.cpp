#include "BatchCommand.h"

#include "BatchPlan.h"
#include "BatchProgress.h"
#include "CliSession.h"
#include "Command.h"
#include "workers/SharedSnapshot.h"
#include "workers/WorkerPool.h"

#include "reports/income_statement/comparative/ComparativeStatement.h"

#include <cstdio>
#include <optional>

namespace zepra::cli {

namespace {

// --empresa 1,2,5 or --todas, read before anything is made or logged in to:
// the companies given by code (a mistake in them is one of the command
// line), none yet for --todas.
std::optional<QList<double>> companiesGiven(const CommandLine& args)
{
    const bool all = args.has(QStringLiteral("todas"));
    if (all == args.has(QStringLiteral("empresa")))
        throw UsageError("a batch takes either --empresa N,N,... or --todas");
    if (all)
        return std::nullopt;
    return args.companies();
}

// The companies given by code are checked by their own reports (a company
// the user may not see fails alone); --todas reads the list the windows
// offer.
QList<double> batchCompanies(const std::optional<QList<double>>& given, const CliSession& session)
{
    if (given)
        return *given;
    const QList<double> companies = session.visibleCompanies();
    if (companies.isEmpty())
        throw std::runtime_error("the user may see no company");
    return companies;
}

// The batch's reports read one moment of the database, this session's: where
// one report's period ends and the next one's begins, they agree.
int runBatch(const QList<BatchTask>& tasks, const CommandLine& args, const BatchOutputs& outputs,
             const WorkersSnapshot& snapshot)
{
    const int jobs = args.jobs();
    BatchProgress progress(int(tasks.size()), stderr);
    QList<QStringList> commandLines;
    for (const BatchTask& task : tasks)
        commandLines.append(task.arguments + snapshot.workerOptions());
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
    const std::optional<QList<double>> given = companiesGiven(args);
    const BatchOutputs outputs = BatchOutputs::fromCommandLine(args);
    const CliSession session;
    const WorkersSnapshot snapshot;
    const QList<double> companies = batchCompanies(given, session);
    return runBatch(incomeStatementBatch(companies, months, args.has(QStringLiteral("objeto-custo")), outputs),
                    args, outputs, snapshot);
}

int runBalanceSheetBatch(const CommandLine& args)
{
    const QList<QDate> dates = balanceSheetDates(args);
    args.jobs();
    const std::optional<QList<double>> given = companiesGiven(args);
    const BatchOutputs outputs = BatchOutputs::fromCommandLine(args);
    const CliSession session;
    const WorkersSnapshot snapshot;
    const QList<double> companies = batchCompanies(given, session);
    return runBatch(balanceSheetBatch(companies, dates, outputs), args, outputs, snapshot);
}

} // namespace zepra::cli

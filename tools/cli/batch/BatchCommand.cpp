#include "BatchCommand.h"

#include "BatchPlan.h"
#include "BatchProgress.h"
#include "CliSession.h"
#include "Command.h"
#include "Modes.h"
#include "workers/SharedSnapshot.h"
#include "workers/WorkerPool.h"

#include <QCoreApplication>

#include <optional>
#include <stdexcept>

namespace zepra::cli {

int runBatch(const reports::ReportDescriptor& report, const QStringList& commandLine)
{
    // Every mistake in the command line before anything is made or logged in
    // to: the periods, the companies given by code, the formats.
    const reports::ReportArguments args = parseOptions(commandLine, modeOptions(report, Mode::Batch));
    const QList<reports::ReportArguments> periods = report.periods(args);
    int jobs = jobsOption(args);
    std::optional<QList<double>> given;
    if (args.has(QStringLiteral("empresa")))
        given = args.companies();
    const BatchOutputs outputs(report, args);

    const CliSession session;
    const bool acceptLag = args.has(QLatin1String(kAcceptLagSwitch));
    session.checkFreshness(acceptLag);
    jobs = session.workersAllowed(jobs);
    // The batch's reports read one moment of the database, this session's:
    // where one report's period ends and the next one's begins, they agree.
    const WorkersSnapshot snapshot;
    // The companies given by code are checked by their own reports (a
    // company the user may not see fails alone); --todas reads the list the
    // windows offer.
    const QList<double> companies = given ? *given : session.visibleCompanies();
    if (companies.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("ctb-report", "o usuário não pode ver nenhuma empresa").toStdString());
    const QList<BatchTask> tasks = batchPlan(report, companies, periods, outputs);
    outputs.makeFolder();

    BatchProgress progress(int(tasks.size()), stderr);
    QList<QStringList> commandLines;
    for (const BatchTask& task : tasks)
        commandLines.append(task.arguments + snapshot.workerOptions()
                            + (acceptLag ? QStringList{QLatin1String("--") + QLatin1String(kAcceptLagSwitch)}
                                         : QStringList{}));
    const bool completed = WorkerPool(jobs).run(
        commandLines, [&](int index, const WorkerResult& result) { progress.reportEnded(tasks.at(index), result); });
    progress.printSummary(!completed, outputs.folder().absolutePath());
    return progress.exitStatus(!completed);
}

} // namespace zepra::cli

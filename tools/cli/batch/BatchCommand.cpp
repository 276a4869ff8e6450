#include "BatchCommand.h"

#include "BatchPlan.h"
#include "BatchProgress.h"
#include "CliSession.h"
#include "Command.h"
#include "Modes.h"
#include "ServerRoster.h"
#include "workers/SharedSnapshot.h"
#include "workers/WorkerPool.h"

#include "platform/db/DbError.h"
#include "platform/db/InstallationSettings.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace zepra::cli {

namespace {

// The parent's session: on the first of the batch's servers that answers,
// or on the installation's report server when the batch names none.
void openSession(std::optional<CliSession>& session, const QStringList& servers)
{
    for (const QString& server : servers) {
        try {
            session.emplace(server);
            return;
        } catch (const db::ConnectionLost&) {
            throw;
        } catch (const db::ConnectionError&) {
            if (server == servers.last())
                throw;
        }
    }
    session.emplace();
}

// The servers that are hot standbys as the batch begins, each asked by a
// login of its own, one at a time: a report sent to one of them fails
// should it have been promoted since. A server that does not answer now is
// left to the workers, which give its reports to the others.
QSet<QString> standbysAmong(const QStringList& servers)
{
    QSet<QString> standbys;
    if (servers.size() < 2)
        return standbys; // one server: the parent's session tells
    for (const QString& server : servers) {
        try {
            if (CliSession(server).source().standby)
                standbys.insert(server);
        } catch (const db::ConnectionLost&) {
            throw;
        } catch (const db::ConnectionError&) {
        }
    }
    return standbys;
}

} // namespace

int runBatch(const reports::ReportDescriptor& report, const QStringList& commandLine)
{
    // Every mistake in the command line before anything is made or logged in
    // to: the periods, the companies given by code, the formats, the servers.
    const reports::ReportArguments args = parseOptions(commandLine, modeOptions(report, Mode::Batch));
    const QList<reports::ReportArguments> periods = report.periods(args);
    int jobs = jobsOption(args);
    std::optional<QList<double>> given;
    if (args.has(QStringLiteral("empresa")))
        given = args.companies();
    const BatchOutputs outputs(report, args);
    QStringList servers = serversOption(args);
    // Without --servidores, the installation's list of report servers.
    if (servers.isEmpty())
        servers = db::InstallationSettings::loadChecked().reportServers;

    // Asked before the parent's session is opened: the library's data
    // module is one per process.
    QSet<QString> standbys = standbysAmong(servers);
    std::optional<CliSession> session;
    openSession(session, servers);
    const bool acceptLag = args.has(QLatin1String(kAcceptLagSwitch));
    session->checkFreshness(acceptLag);
    jobs = session->workersAllowed(jobs);
    if (servers.size() == 1 && session->source().standby)
        standbys.insert(servers.first());
    // The batch's reports read one moment of the database, this session's:
    // where one report's period ends and the next one's begins, they agree.
    // A snapshot lives on one server: spread over several, each report reads
    // its own moment, and its outputs name it with the server.
    std::optional<WorkersSnapshot> snapshot;
    if (servers.size() <= 1)
        snapshot.emplace();
    // The companies given by code are checked by their own reports (a
    // company the user may not see fails alone); --todas reads the list the
    // windows offer.
    const QList<double> visible = session->visibleCompanies();
    const QList<double> companies = given ? *given : visible;
    // A batch of which no company may be seen is a mistake of the command
    // line, refused before its folder is made.
    if (given && std::none_of(given->begin(), given->end(), [&](double c) { return visible.contains(c); }))
        throw UsageError(QCoreApplication::translate("ctb-report",
                                                     "nenhuma das empresas de --empresa está entre as que o "
                                                     "usuário pode ver"));
    if (companies.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("ctb-report", "o usuário não pode ver nenhuma empresa").toStdString());
    const QList<BatchTask> tasks = batchPlan(report, companies, periods, outputs);
    outputs.makeFolder();

    BatchProgress progress(int(tasks.size()), stderr);
    ServerRoster roster(servers, standbys, session->source().server, session->source().standby);
    QList<int> pending;
    for (int i = 0; i < tasks.size(); ++i)
        pending.append(i);
    bool completed = true;
    // Each round hands the reports to the servers in turn; the reports the
    // roster sends again go round once more.
    while (completed && !pending.isEmpty()) {
        QList<QStringList> commandLines;
        QStringList assigned;
        for (int k = 0; k < pending.size(); ++k) {
            const QString server = roster.serverFor(k);
            QStringList line = tasks.at(pending.at(k)).arguments + roster.workerOptions(server);
            if (snapshot)
                line += snapshot->workerOptions();
            if (acceptLag)
                line << QLatin1String("--") + QLatin1String(kAcceptLagSwitch);
            commandLines.append(line);
            assigned.append(server);
        }
        QList<int> again;
        completed = WorkerPool(jobs).run(commandLines, [&](int k, const WorkerResult& result) {
            const BatchTask& task = tasks.at(pending.at(k));
            // A failure may be the shared snapshot's: its session ended.
            if (snapshot && !result.succeeded() && !snapshot->alive())
                roster.sharedMomentLost();
            if (roster.sendsAgain(pending.at(k), task.period, assigned.at(k), result))
                again.append(pending.at(k));
            else
                progress.reportEnded(task, result);
        });
        // The session that held the batch's snapshot ended with the others:
        // the reports run again read the moment of the server that is back,
        // which their outputs name.
        if (roster.endRound())
            snapshot.reset();
        pending = again;
    }
    progress.printSummary(!completed, outputs.folder().absolutePath());
    return progress.exitStatus(!completed);
}

} // namespace zepra::cli

#include "BatchCommand.h"

#include "BatchPlan.h"
#include "BatchProgress.h"
#include "CliSession.h"
#include "Command.h"
#include "Modes.h"
#include "workers/SharedSnapshot.h"
#include "workers/WorkerPool.h"

#include "workers/Interruption.h"

#include "platform/db/DbError.h"
#include "platform/db/InstallationSettings.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace zepra::cli {

namespace {

// How long a batch waits for its only server to be back after a restart.
constexpr int kBackWaitTenths = 600;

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
// login of its own (one at a time): a report sent to one of them fails should it have been
// promoted since. A server that does not answer now is left to the
// workers, which give its reports to the others.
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

// Waits, up to a minute, for a server that ended its sessions (a restart)
// to accept logins again; false when it has not come back by then.
bool waitUntilBack(const QString& server)
{
    for (int i = 0; i < kBackWaitTenths; ++i) {
        if (Interruption::requested())
            return false;
        if (PQping(server.toUtf8().constData()) == PQPING_OK)
            return true;
        QThread::msleep(100);
    }
    return false;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("ctb-report", text);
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
    QList<int> pending;
    for (int i = 0; i < tasks.size(); ++i)
        pending.append(i);
    // The reports whose session a server ended and that run once more on
    // the same server, it being the batch's only one.
    QSet<int> rerun;
    bool completed = true;
    // Each round hands the reports to the servers in turn; the reports of a
    // server that could not be reached, that ended their sessions or that
    // stopped being a standby go round again to the others, while there
    // are others.
    while (completed && !pending.isEmpty()) {
        QList<QStringList> commandLines;
        QStringList assigned;
        for (int k = 0; k < pending.size(); ++k) {
            QStringList line = tasks.at(pending.at(k)).arguments;
            const QString server = servers.isEmpty() ? QString() : servers.at(k % servers.size());
            if (!server.isEmpty())
                line << QLatin1String("--") + QLatin1String(kServerOption) << server;
            if (standbys.contains(server) || (server.isEmpty() && session->source().standby))
                line << QLatin1String("--") + QLatin1String(kExpectStandbySwitch);
            if (snapshot)
                line += snapshot->workerOptions();
            if (acceptLag)
                line << QLatin1String("--") + QLatin1String(kAcceptLagSwitch);
            commandLines.append(line);
            assigned.append(server);
        }
        QList<int> again;
        QStringList down;
        std::optional<QString> restarted; // the server that ended sessions, to wait for
        completed = WorkerPool(jobs).run(commandLines, [&](int k, const WorkerResult& result) {
            const QString& server = assigned.at(k);
            const int task = pending.at(k);
            const QString& period = tasks.at(task).period;
            const bool othersLeft = [&] {
                QStringList left = servers;
                for (const QString& gone : down)
                    left.removeAll(gone);
                left.removeAll(server);
                return !left.isEmpty();
            }();
            const auto goesElsewhere = [&](const char* message) {
                if (!down.contains(server))
                    down.append(server);
                std::fprintf(stderr, "%s\n", qPrintable(translated(message).arg(server, period)));
                again.append(task);
            };
            if (result.endedWith(ServerUnreachable) && !server.isEmpty() && othersLeft)
                return goesElsewhere(QT_TRANSLATE_NOOP("ctb-report", "o servidor %1 não responde; %2 vai para outro"));
            // Promoted while the batch ran: its data are the ERP's no more
            // than any primary's that is not the ERP's own, and a batch
            // spread over standbys is one that was to spare the primary.
            // The reports it wrote before are sound (each read on the
            // standby, as each names); the rest go to the others.
            if (result.endedWith(ServerPromoted) && othersLeft)
                return goesElsewhere(QT_TRANSLATE_NOOP(
                    "ctb-report", "o servidor %1 deixou de ser um servidor em espera durante o lote (foi "
                                  "promovido): %2 e os relatórios que faltam vão para os outros servidores"));
            if (result.endedWith(ConnectionEnded) && othersLeft)
                return goesElsewhere(QT_TRANSLATE_NOOP(
                    "ctb-report", "o servidor %1 encerrou a sessão durante %2 (foi reiniciado ou parado?); "
                                  "%2 vai para outro servidor"));
            // The batch's only server went away after it answered the
            // parent: a restart, most likely. Each report it failed runs
            // once more, when it is back; so does one that failed after it
            // in the same round, which may have asked for the snapshot
            // that went with the parent's session.
            const bool ended = result.endedWith(ConnectionEnded);
            const bool gone = ended || result.endedWith(ServerUnreachable);
            const bool failedAfter = restarted && !result.succeeded() && !result.endedWith(NoData)
                                     && !result.endedWith(Interrupted);
            if ((gone || failedAfter) && !rerun.contains(task)) {
                rerun.insert(task);
                restarted = server;
                const QString shownServer = server.isEmpty() ? session->source().server : server;
                const QString message =
                    ended ? translated(QT_TRANSLATE_NOOP("ctb-report",
                                                         "o servidor %1 encerrou a sessão durante %2 (foi "
                                                         "reiniciado?); %2 roda mais uma vez quando ele voltar"))
                                .arg(shownServer, period)
                    : gone ? translated(QT_TRANSLATE_NOOP("ctb-report", "o servidor %1 não responde; %2 roda mais "
                                                                        "uma vez quando ele voltar"))
                                 .arg(shownServer, period)
                           : translated(QT_TRANSLATE_NOOP("ctb-report",
                                                          "%1 falhou depois que o servidor %2 encerrou as sessões "
                                                          "(%3); %1 roda mais uma vez quando ele voltar"))
                                 .arg(period, shownServer, result.failureMessage());
                std::fprintf(stderr, "%s\n", qPrintable(message));
                again.append(task);
                return;
            }
            progress.reportEnded(tasks.at(task), result);
        });
        for (const QString& server : down)
            servers.removeAll(server);
        if (restarted) {
            // The session that held the batch's snapshot ended with the
            // others: the reports run again read the moment of the server
            // that is back, which their outputs name.
            snapshot.reset();
            if (!restarted->isEmpty() && !waitUntilBack(*restarted))
                std::fprintf(stderr, "%s\n",
                             qPrintable(translated(QT_TRANSLATE_NOOP("ctb-report", "o servidor %1 não voltou em %2 s"))
                                            .arg(*restarted)
                                            .arg(kBackWaitTenths / 10)));
        }
        pending = again;
    }
    progress.printSummary(!completed, outputs.folder().absolutePath());
    return progress.exitStatus(!completed);
}

} // namespace zepra::cli

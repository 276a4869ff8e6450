#include "ReportRuns.h"

#include "CliSession.h"
#include "Command.h"
#include "ServerFailures.h"
#include "workers/Interruption.h"
#include "workers/ProcessLauncher.h"
#include "workers/SharedSnapshot.h"

#include "data/CompanyList.h"
#include "data/SessionQueries.h"
#include "platform/db/DbError.h"
#include "platform/files/OutputTransaction.h"
#include "reports/catalog/ReportOutputs.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace zepra::cli {

namespace {

reports::ReportOutputs outputFiles(const reports::ReportDescriptor& report, const reports::ReportArguments& args)
{
    reports::ReportOutputs outputs;
    for (const reports::OutputFormat format : report.formats()) {
        const QString option = QLatin1String(reports::formatName(format));
        if (args.has(option))
            outputs.add(format, args.value(option));
    }
    return outputs;
}

// A report the standby cancels runs once more before it fails.
constexpr int kRunsOnRecoveryConflict = 2;

void announceRetry(const QString& why)
{
    tellUser(QCoreApplication::translate("ctb-report",
                                         "o servidor em espera cancelou o relatório por um conflito com a "
                                         "recuperação (%1); rodando de novo")
                 .arg(why));
}

QString conflictAgainMessage(const QString& why)
{
    return QCoreApplication::translate("ctb-report",
                                       "o servidor em espera cancelou o relatório de novo por um conflito com a "
                                       "recuperação (%1); nenhum arquivo foi gravado (max_standby_streaming_delay "
                                       "do servidor diz quanto ele espera as consultas)")
        .arg(why);
}

// One run of a single report: its own session, transaction and files.
int runSingleOnce(const reports::ReportDescriptor& report, const reports::ReportRequest& request,
                  const reports::ReportArguments& args, const reports::ReportOutputs& outputs,
                  const QString& server, int jobs)
{
    // A report of several companies logs in without a current company.
    std::optional<CliSession> opened;
    if (report.readsSeveralCompanies())
        opened.emplace(server);
    else
        opened.emplace(request.company(), server);
    const CliSession& session = *opened;
    // A batch sends its reports to a standby as one: a server promoted
    // since is no longer one of its replicas.
    if (args.has(QLatin1String(kExpectStandbySwitch)) && !session.source().standby)
        throw PromotedServerError(
            QCoreApplication::translate("ctb-report",
                                        "o servidor %1 não é mais um servidor em espera (foi promovido)")
                .arg(session.source().server));
    session.checkFreshness(args.has(QLatin1String(kAcceptLagSwitch)));
    const WorkerSnapshotScope sharedMoment(args);
    std::optional<ProcessLauncher> workers;
    if (jobs > 1)
        jobs = session.workersAllowed(jobs);
    if (jobs > 1)
        workers.emplace(server.isEmpty() ? QStringList{}
                                         : QStringList{QLatin1String("--") + QLatin1String(kServerOption), server});
    const std::unique_ptr<reports::ReportResult> result =
        request.run({jobs, workers ? &*workers : nullptr, {},
                     tellUser});
    if (!result) {
        std::fprintf(stderr, "%s\n", qPrintable(report.noDataMessage()));
        return NoData;
    }
    // Every file or none: the run's outputs are renamed into place together.
    files::OutputTransaction files;
    outputs.write(*result,
                  {session.empresa(), data::UsuarioBanco(), QDateTime::currentDateTime(),
                   [] { return data::LogotipoEmpresa(); }, session.source()},
                  files);
    // Ctrl+C after the statements: the files are dropped unfinished.
    Interruption::throwIfRequested();
    files.commit();
    return Ok;
}

} // namespace

int runSingle(const reports::ReportDescriptor& report, const QStringList& commandLine)
{
    const reports::ReportArguments args = parseOptions(commandLine, modeOptions(report, Mode::Single));
    // Every refusal of the request before logging in: a mistake in the
    // command line.
    const std::unique_ptr<reports::ReportRequest> request = report.request(args);
    int jobs = jobsOption(args);
    sharedSnapshotOption(args);
    const reports::ReportOutputs outputs = outputFiles(report, args);
    if (outputs.isEmpty()) {
        QStringList offered;
        for (const reports::OutputFormat format : report.formats())
            offered << QStringLiteral("--%1 FILE").arg(QLatin1String(reports::formatName(format)));
        throw UsageError(QCoreApplication::translate("ctb-report", "nada a gravar: informe ao menos um de %1")
                             .arg(offered.join(QStringLiteral(", "))));
    }

    const QString server = serverOption(args);
    // A standby cancels a report whose snapshot or locks stand in the way of
    // replaying the primary's changes: once, the report runs again in a
    // fresh session and transaction; twice, it fails. Nothing of a cancelled
    // run is kept: its files are only renamed into place at the end.
    for (int run = 1;; ++run) {
        QString conflict;
        try {
            return runSingleOnce(report, *request, args, outputs, server, jobs);
        } catch (const db::DbError& e) {
            if (serverFailure(e) != ServerFailure::RecoveryConflict)
                throw;
            conflict = e.message();
        } catch (const RecoveryConflictError& e) {
            conflict = QString::fromUtf8(e.what());
        }
        if (run == kRunsOnRecoveryConflict)
            throw std::runtime_error(conflictAgainMessage(conflict).toStdString());
        announceRetry(conflict);
    }
}

int runPart(const reports::ReportDescriptor& report, const QStringList& commandLine)
{
    const reports::ReportArguments args = parseOptions(commandLine, modeOptions(report, Mode::Part));
    const std::unique_ptr<reports::ReportPart> part = report.part(args);
    sharedSnapshotOption(args);
    const CliSession session(part->company(), serverOption(args));
    const WorkerSnapshotScope sharedMoment(args);
    const QByteArray text = part->run();
    Interruption::throwIfRequested();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return Ok;
}

} // namespace zepra::cli

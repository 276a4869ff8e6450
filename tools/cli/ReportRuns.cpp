#include "ReportRuns.h"

#include "CliSession.h"
#include "Command.h"
#include "workers/Interruption.h"
#include "workers/ProcessLauncher.h"
#include "workers/SharedSnapshot.h"

#include "data/CompanyList.h"
#include "data/SessionQueries.h"
#include "platform/files/OutputTransaction.h"
#include "reports/catalog/ReportOutputs.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <optional>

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
    std::optional<CliSession> opened;
    if (report.readsSeveralCompanies())
        opened.emplace(server);
    else
        opened.emplace(request->company(), server);
    const CliSession& session = *opened;
    session.checkFreshness(args.has(QLatin1String(kAcceptLagSwitch)));
    const WorkerSnapshotScope sharedMoment(args);
    std::optional<ProcessLauncher> workers;
    if (jobs > 1)
        jobs = session.workersAllowed(jobs);
    if (jobs > 1)
        workers.emplace(server.isEmpty() ? QStringList{}
                                         : QStringList{QLatin1String("--") + QLatin1String(kServerOption), server});
    const std::unique_ptr<reports::ReportResult> result =
        request->run({jobs, workers ? &*workers : nullptr, {},
                      [](const QString& notice) { std::fprintf(stderr, "ctb-report: %s\n", qPrintable(notice)); }});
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

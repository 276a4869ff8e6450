/*
 * Builds the comparative income statement and its worker side. The parent parses the month range,
 * logs in, and gets the statement from one ComparativeRunner run or by spreading months over
 * worker processes. It then writes JSON, XLSX and PDF through one OutputTransaction.
 * runComparativeMonth is the worker: it prints one month's column on standard output, which the
 * parent reads back with monthColumnFromText. The parent's WorkersSnapshot adds options to each
 * worker's command line, and the worker's WorkerSnapshotScope takes them from args.
 */
#include "ComparativeCommand.h"

#include "CliSession.h"
#include "Command.h"
#include "MonthColumnText.h"
#include "workers/Interruption.h"
#include "workers/SharedSnapshot.h"
#include "workers/WorkerPool.h"

#include "data/CompanyList.h"
#include "data/SessionQueries.h"
#include "platform/figures/FigureWriters.h"
#include "platform/files/OutputTransaction.h"
#include "platform/report/ReportOutput.h"
#include "reports/income_statement/comparative/ComparativeFigures.h"
#include "reports/income_statement/comparative/ComparativeReport.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <QDateTime>

#include <cstdio>
#include <stdexcept>

namespace zepra::cli {

namespace {

using namespace reports::income_statement::comparative;

// The report as the other reports print theirs, into the run's PDF file.
void writeComparativePdf(const ComparativeStatement& statement, bool analiseVertical,
                         const QString& empresa, QIODevice& pdf)
{
    ComparativeReport relatorio(statement, analiseVertical, [] { return data::LogotipoEmpresa(); });
    report::Report& ppReport = relatorio.ppReport();
    ppReport.setFormatSettings(report::FormatSettings::brazilian());
    // The hook captures relatorio, empresa and statement by reference. writePdf runs before this
    // function returns, so those references are still alive when the frame is filled.
    ppReport.setBeforePrint([&](report::Report&) {
        relatorio.frame().fill(forms::PageFrameTexts{empresa, rangeText(statement.months),
                                                     data::UsuarioBanco(), statement.moment});
    });
    report::writePdf(ppReport, pdf, ComparativeReport::title());
}

// Each month's chain in a worker process of its own, up to `jobs` at once,
// each on its own connection; the columns come back on the workers' standard
// output and are put together here as run() puts them together. Every worker
// reads this session's snapshot, so the months show one moment as they do
// when run() reads them all in one transaction.
ComparativeStatement runMonthsInWorkers(const ComparativeRequest& request, int jobs)
{
    // Built first because every command line appends snapshot.workerOptions(), and its moment()
    // stamps the assembled statement at the end.
    const WorkersSnapshot snapshot;
    QList<QStringList> commandLines;
    for (int m = 0; m < request.months.count; ++m) {
        // Each worker gets a one-month range "MM/yyyy-MM/yyyy" with the same month twice, the form
        // runComparativeMonth accepts.
        const QString month = request.months.month(m).toString(QStringLiteral("MM/yyyy"));
        commandLines.append(QStringList{QStringLiteral("dre"), QStringLiteral("--coluna-comparativo"),
                                        QStringLiteral("--empresa"), companyText(*request.codigoEmpresa),
                                        QStringLiteral("--meses"), month + QLatin1Char('-') + month}
                            + snapshot.workerOptions());
    }
    // Sized to the month count up front, so each callback stores its column at index m whatever
    // order the workers finish in.
    QList<MonthColumn> columns(request.months.count);
    const bool completed = WorkerPool(jobs).run(commandLines, [&](int m, const WorkerResult& result) {
        if (result.endedWith(Interrupted))
            return; // the pool is stopping; the run ends as interrupted
        // One failed worker fails the whole statement. The month's heading prefixes the worker's
        // message so the user sees which month broke.
        if (!result.succeeded())
            throw std::runtime_error(QStringLiteral("%1: %2")
                                         .arg(monthHeading(request.months.month(m)), result.failureMessage())
                                         .toStdString());
        columns[m] = monthColumnFromText(result.output);
    });
    // A pool that did not complete may have left columns unfilled by the early return above, so
    // nothing partial is assembled.
    if (!completed)
        throw InterruptedRun();
    return comparativeOf(*request.codigoEmpresa, request.months, std::move(columns), snapshot.moment());
}

} // namespace

int runComparativeIncomeStatement(const CommandLine& args)
{
    ComparativeRequest request;
    request.codigoEmpresa = args.company();
    try {
        // Parse errors become UsageError before the session is created, so a bad range never opens
        // a connection.
        request.months = MonthRange::parse(args.required(QStringLiteral("meses")));
    } catch (const InvalidComparativeRequest& e) {
        throw UsageError(e.what());
    }
    const bool analiseVertical = !args.has(QStringLiteral("sem-av"));
    const int jobs = args.jobs();

    // The session's constructor throws for a company the user may not see. It stays alive while
    // the statement is read and written.
    const CliSession session(*request.codigoEmpresa);
    const QString& empresa = session.empresa();

    // With jobs of 1, every month is read in this process by ComparativeRunner::run. Above 1, the
    // months go through workers.
    const ComparativeStatement statement =
        jobs > 1 ? runMonthsInWorkers(request, jobs) : ComparativeRunner().run(request);
    // An empty statement returns NoData before any OutputTransaction exists, so no file is
    // created.
    if (statement.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(reports::income_statement::IncomeStatementChain::noDataMessage()));
        return NoData;
    }

    // Every file or none: the run's outputs are renamed into place together.
    files::OutputTransaction outputs;
    if (args.has(QStringLiteral("json")))
        outputs.write(args.value(QStringLiteral("json")), comparativeJson(statement, analiseVertical) + '\n');
    if (args.has(QStringLiteral("xlsx"))) {
        const figures::FigureHeading heading{ComparativeReport::title(), ComparativeReport::reportCode(),
                                             empresa, QStringLiteral("Período"),
                                             rangeText(statement.months), data::UsuarioBanco(),
                                             QDateTime::currentDateTime(), statement.moment};
        outputs.write(args.value(QStringLiteral("xlsx")),
                      figures::figureWorkbook(heading, {comparativeFigures(statement, analiseVertical)}));
    }
    if (args.has(QStringLiteral("pdf")))
        writeComparativePdf(statement, analiseVertical, empresa, outputs.add(args.value(QStringLiteral("pdf"))));
    // Ctrl+C during writing ends the run here, before commit, so no output is renamed into place.
    Interruption::throwIfRequested();
    outputs.commit();
    return Ok;
}

int runComparativeMonth(const CommandLine& args)
{
    const double company = args.company();
    MonthRange month;
    try {
        // Only month.first is used below; the arguments 1, 1 are passed to parse as shown.
        month = MonthRange::parse(args.required(QStringLiteral("meses")), 1, 1);
    } catch (const InvalidComparativeRequest& e) {
        throw UsageError(e.what());
    }
    const CliSession session(company);
    // Constructed from args before the month is read, so any snapshot options the parent added
    // govern this worker's reads.
    const WorkerSnapshotScope sharedMoment(args);
    const MonthColumn column = ComparativeRunner().runMonth(company, month.first);
    Interruption::throwIfRequested();
    const QByteArray text = monthColumnText(column);
    // Raw bytes on stdout; the parent receives them as result.output and parses them with
    // monthColumnFromText.
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return Ok;
}

} // namespace zepra::cli

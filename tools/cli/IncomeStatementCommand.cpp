/*
 * Runs the income statement command. It validates the request before logging in, then runs
 * IncomeStatementChain in a session on the requested company. It writes the chosen outputs (psql
 * script, JSON, figure workbook or CSVs, PDF) into one OutputTransaction, committed only after a
 * last interruption check. All outputs read the chain's same four queries, and JSON, figures and
 * PDF stamp the chain's moment.
 */
#include "IncomeStatementCommand.h"

#include "CliSession.h"
#include "FigureOutputs.h"
#include "JsonRows.h"
#include "PsqlScript.h"
#include "workers/Interruption.h"
#include "workers/SharedSnapshot.h"

#include "data/CompanyList.h"
#include "data/SessionQueries.h"
#include "platform/files/OutputTransaction.h"
#include "platform/report/ReportOutput.h"
#include "reports/income_statement/export/IncomeStatementFigures.h"
#include "reports/income_statement/layout/IncomeStatementReport.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <cstdio>
#include <stdexcept>

namespace zepra::cli {

namespace {

QByteArray incomeStatementJson(reports::income_statement::IncomeStatementChain& chain)
{
    // Yields JSON null when the query has no row after first(), instead of an empty object.
    auto firstRow = [](db::Query& q) -> QByteArray {
        q.first();
        return q.eof() ? QByteArray("null") : JsonText::row(q);
    };
    // Keys come in a fixed order. familias and despesas are arrays of every row; the two profit
    // keys hold a single row object or null.
    return "{\"relatorio\":\"CTB003\""
           ",\"momento\":" + JsonText::moment(chain.moment()) +
           ",\"familias\":" + JsonText::rows(chain.Qr_Relatorio()) +
           ",\"despesas\":" + JsonText::rows(chain.Qr_DespesaContabil()) +
           ",\"lucro_bruto_atualizado\":" + firstRow(chain.Qr_LucroBrutoAtualizado()) +
           ",\"lucro_liquido\":" + firstRow(chain.Qr_LucroLiquido()) + "}\n";
}

// The report as the window prints it, as a PDF. The header shows the company
// as the window lists it and the period as it was typed.
void writeIncomeStatementPdf(reports::income_statement::IncomeStatementChain& chain, const QString& empresa,
                             const QString& periodo, bool quebrarObjetoCusto, QIODevice& pdf)
{
    reports::income_statement::IncomeStatementReport relatorio(chain, [] { return data::LogotipoEmpresa(); });
    report::Report& ppReport = relatorio.ppReport();
    ppReport.setFormatSettings(report::FormatSettings::brazilian());
    // Filled with the company as the windows list it, the period as typed rather than reformatted
    // dates, and the chain's moment.
    ppReport.setBeforePrint([&](report::Report&) {
        relatorio.frame().fill(forms::PageFrameTexts{empresa, periodo, data::UsuarioBanco(), chain.moment()});
    });
    relatorio.applyOptions(quebrarObjetoCusto);
    // The document name comes from the report's device settings, not from a title function as in
    // the comparative command.
    report::writePdf(ppReport, pdf, ppReport.device().documentName);
}

} // namespace

int runIncomeStatement(const CommandLine& args)
{
    reports::income_statement::IncomeStatementRequest request;
    request.codigoEmpresa = args.company();
    request.dataInicial = args.date(QStringLiteral("de"));
    request.dataFinal = args.date(QStringLiteral("ate"));
    request.quebrarObjetoCusto = args.has(QStringLiteral("objeto-custo"));
    // The window's own refusals, before logging in: a period that ends
    // before it starts is a mistake in the command line.
    try {
        reports::income_statement::validateRequest(request);
    } catch (const reports::income_statement::InvalidIncomeStatementRequest& e) {
        throw UsageError(e.what());
    }

    // Login happens only after validation. The constructor throws for a company outside the user's
    // visible list.
    const CliSession session(*request.codigoEmpresa);
    const QString& empresa = session.empresa();
    // Constructed from args before chain.run, so any snapshot options on the command line govern
    // every query the chain runs.
    const WorkerSnapshotScope sharedMoment(args);
    reports::income_statement::IncomeStatementChain chain;
    // NoData returns before any OutputTransaction exists, so no file is created for an empty
    // period.
    if (chain.run(request) == reports::income_statement::IncomeStatementChain::Outcome::NoData) {
        std::fprintf(stderr, "%s\n", qPrintable(reports::income_statement::IncomeStatementChain::noDataMessage()));
        return NoData;
    }
    // Every file or none: the run's outputs are renamed into place together.
    files::OutputTransaction outputs;
    // The script lists the four queries in the same order the JSON uses them.
    if (args.has(QStringLiteral("print-sql")))
        outputs.write(args.value(QStringLiteral("print-sql")), psqlScript({&chain.Qr_Relatorio(), &chain.Qr_DespesaContabil(),
                                                   &chain.Qr_LucroBrutoAtualizado(), &chain.Qr_LucroLiquido()}));
    if (args.has(QStringLiteral("json")))
        outputs.write(args.value(QStringLiteral("json")), incomeStatementJson(chain));
    // Built from the raw --de and --ate text, so headers show the dates exactly as the user typed
    // them.
    const QString periodo = reports::income_statement::periodText(args.value(QStringLiteral("de")),
                                                          args.value(QStringLiteral("ate")));
    // The figure tables are built only when --xlsx or --csv is on the command line.
    if (wantsFigureOutputs(args))
        addFigureOutputs(args,
                         reports::income_statement::incomeStatementHeading(empresa, periodo, data::UsuarioBanco(),
                                                                  QDateTime::currentDateTime(), chain.moment()),
                         reports::income_statement::incomeStatementFigures(chain, request.quebrarObjetoCusto),
                         outputs);
    if (args.has(QStringLiteral("pdf")))
        writeIncomeStatementPdf(chain, empresa, periodo, request.quebrarObjetoCusto,
                                outputs.add(args.value(QStringLiteral("pdf"))));
    // Ctrl+C after the statements: the files are dropped unfinished.
    Interruption::throwIfRequested();
    outputs.commit();
    return Ok;
}

} // namespace zepra::cli

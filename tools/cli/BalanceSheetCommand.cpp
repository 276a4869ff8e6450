#include "BalanceSheetCommand.h"

#include "CliSession.h"
#include "FigureOutputs.h"
#include "JsonRows.h"
#include "PsqlScript.h"
#include "workers/Interruption.h"
#include "workers/SharedSnapshot.h"

#include "data/CompanyList.h"
#include "data/SessionQueries.h"
#include "platform/files/OutputTransaction.h"
#include "platform/report/Decimal.h"
#include "platform/report/QueryPipeline.h"
#include "platform/report/ReportOutput.h"
#include "reports/balance_sheet/export/BalanceSheetFigures.h"
#include "reports/balance_sheet/layout/BalanceSheetReport.h"
#include "reports/balance_sheet/statements/BalanceSheetStatement.h"

#include <stdexcept>

namespace zepra::cli {

namespace {

// "RESULTADO DO BALANÇO": the sum of the signed balances, added exactly.
QByteArray resultado(db::Query& rows)
{
    report::Decimal sum;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString text = rows.field(QStringLiteral("SALDO_COMPUTADO")).decimalText();
        if (!text.isEmpty())
            sum += report::Decimal::parse(text).value_or(report::Decimal());
    }
    rows.first();
    return sum.toString().toLatin1();
}

QByteArray balanceSheetJson(db::Query& rows, const QDateTime& moment)
{
    return "{\"relatorio\":\"CTB004\",\"momento\":" + JsonText::moment(moment) +
           ",\"linhas\":" + JsonText::rows(rows) +
           ",\"resultado\":" + resultado(rows) + "}\n";
}

// The balance sheet as the window prints it, written as a PDF: the same
// layout, the frame filled with the company as the user's list names it, the
// base date and the database user.
void writeBalanceSheetPdf(db::Query& rows, QIODevice& pdf, const forms::PageFrameTexts& frameTexts)
{
    report::QueryPipeline pipeline(QStringLiteral("BDEPipeline"), rows);
    reports::balance_sheet::BalanceSheetReport balanceSheet(pipeline, [] { return data::LogotipoEmpresa(); });
    report::Report& ppReport = balanceSheet.ppReport();
    ppReport.setBeforePrint([&](report::Report&) { balanceSheet.frame().fill(frameTexts); });
    report::writePdf(ppReport, pdf, ppReport.device().documentName);
}

} // namespace

int runBalanceSheet(const CommandLine& args)
{
    const double company = args.company();
    const QDate dataBase = args.date(QStringLiteral("data-base"));

    const CliSession session(company);
    const QString& empresa = session.empresa();
    const WorkerSnapshotScope sharedMoment(args);
    reports::balance_sheet::BalanceSheetStatement statement;
    statement.open(QString::number(company, 'f', 0), dataBase);
    // Every file or none: the run's outputs are renamed into place together.
    files::OutputTransaction outputs;
    if (args.has(QStringLiteral("print-sql")))
        outputs.write(args.value(QStringLiteral("print-sql")), psqlScript({&statement.Qr_Relatorio()}));
    if (args.has(QStringLiteral("json")))
        outputs.write(args.value(QStringLiteral("json")), balanceSheetJson(statement.Qr_Relatorio(), statement.moment()));
    const QString dataBaseText = dataBase.toString(QStringLiteral("dd/MM/yyyy"));
    if (wantsFigureOutputs(args))
        addFigureOutputs(args,
                         reports::balance_sheet::balanceSheetHeading(empresa, dataBaseText, data::UsuarioBanco(),
                                                                     QDateTime::currentDateTime(), statement.moment()),
                         {reports::balance_sheet::balanceSheetFigures(statement.Qr_Relatorio())}, outputs);
    if (args.has(QStringLiteral("pdf")))
        writeBalanceSheetPdf(statement.Qr_Relatorio(), outputs.add(args.value(QStringLiteral("pdf"))),
                             {empresa, dataBaseText, data::UsuarioBanco(), statement.moment()});
    // Ctrl+C after the statements: the files are dropped unfinished.
    Interruption::throwIfRequested();
    outputs.commit();
    return Ok;
}

} // namespace zepra::cli

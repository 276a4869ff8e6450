/*
 * Gives one run of the balance sheet statement to the report outputs: the figure table, JSON, PDF
 * and the list of queries that were read. Every output reads the same open query, Qr_Relatorio.
 * The moment always comes from the statement, and the base date is kept here for display. The
 * result either borrows a statement that outlives it or owns one it was given.
 */
#include "BalanceSheetResult.h"

#include "BalanceSheetFigures.h"

#include "platform/figures/JsonText.h"
#include "platform/report/Decimal.h"
#include "platform/report/QueryPipeline.h"
#include "platform/report/ReportOutput.h"
#include "reports/balance_sheet/layout/BalanceSheetReport.h"
#include "reports/catalog/ReportArguments.h"

namespace zepra::reports::balance_sheet {

using figures::JsonText;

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
    // Rewinds the query so that whoever reads it next starts from the first row.
    rows.first();
    return sum.toString().toLatin1();
}

} // namespace

BalanceSheetResult::BalanceSheetResult(BalanceSheetStatement& statement, QDate dataBase)
    : m_statement(statement)
    , m_dataBase(dataBase)
{
}

// m_owned is declared before m_statement, so it is set first and the reference binds to the
// statement it now holds.
BalanceSheetResult::BalanceSheetResult(std::unique_ptr<BalanceSheetStatement> statement, QDate dataBase)
    : m_owned(std::move(statement))
    , m_statement(*m_owned)
    , m_dataBase(dataBase)
{
}

QString BalanceSheetResult::dataBaseText() const
{
    return dateText(m_dataBase);
}

QDateTime BalanceSheetResult::moment() const
{
    return m_statement.moment();
}

figures::FigureHeading BalanceSheetResult::heading(const OutputContext& context) const
{
    return balanceSheetHeading(context.empresa, dataBaseText(), context.usuario, context.emissao, moment());
}

QList<figures::FigureTable> BalanceSheetResult::figureTables()
{
    return {balanceSheetFigures(m_statement.Qr_Relatorio())};
}

QByteArray BalanceSheetResult::json()
{
    db::Query& rows = m_statement.Qr_Relatorio();
    // resultado walks the same rows itself from the first row and leaves them at the first row.
    return "{\"relatorio\":\"CTB004\",\"momento\":" + JsonText::moment(moment()) +
           ",\"linhas\":" + JsonText::rows(rows) +
           ",\"resultado\":" + resultado(rows) + "}\n";
}

// The balance sheet as the window prints it: the same layout, the frame
// filled with the company as the user's list names it, the base date and
// the database user.
void BalanceSheetResult::writePdf(QIODevice& pdf, const OutputContext& context)
{
    // The pipeline feeds the query's rows to the layout, and it lives only for this call, as
    // BalanceSheetReport requires.
    report::QueryPipeline pipeline(QStringLiteral("BDEPipeline"), m_statement.Qr_Relatorio());
    BalanceSheetReport balanceSheet(pipeline, context.logo);
    report::Report& ppReport = balanceSheet.ppReport();
    const forms::PageFrameTexts texts{context.empresa, dataBaseText(), context.usuario, moment(),
                                      context.sourceFooterLine()};
    // The frame is filled from the report's before-print event, as BalanceSheetReport expects. The
    // handler refers to locals of this function, so the report must not print after the function
    // returns.
    ppReport.setBeforePrint([&](report::Report&) { balanceSheet.frame().fill(texts); });
    report::writePdf(ppReport, pdf, ppReport.device().documentName);
}

QList<const db::Query*> BalanceSheetResult::statements() const
{
    return {&m_statement.Qr_Relatorio()};
}

} // namespace zepra::reports::balance_sheet

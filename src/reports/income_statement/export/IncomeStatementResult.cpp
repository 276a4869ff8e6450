/*
 * Serves one period's income statement to each output the report catalog asks for: the heading,
 * the spreadsheet tables, the JSON and the PDF, all read from one chain of queries. The result
 * either borrows a chain that outlives it or owns one through m_owned. The outputs share the
 * chain's open queries, so each reader moves the queries where it needs them. The JSON output goes
 * to the first row, and the PDF output rewinds the chain before its layout reads it.
 */
#include "IncomeStatementResult.h"

#include "IncomeStatementFigures.h"

#include "platform/figures/JsonText.h"
#include "platform/report/ReportOutput.h"
#include "reports/catalog/ReportArguments.h"
#include "reports/income_statement/layout/IncomeStatementReport.h"

namespace zepra::reports::income_statement {

using figures::JsonText;

IncomeStatementResult::IncomeStatementResult(IncomeStatementChain& chain, IncomeStatementRequest request)
    : m_chain(chain)
    , m_request(std::move(request))
{
}

// m_owned must be set before m_chain binds to *m_owned. The header declares m_owned first, so that
// order holds, and reordering those fields would bind the reference before the pointer is moved
// in.
IncomeStatementResult::IncomeStatementResult(std::unique_ptr<IncomeStatementChain> chain,
                                             IncomeStatementRequest request)
    : m_owned(std::move(chain))
    , m_chain(*m_owned)
    , m_request(std::move(request))
{
}

QDateTime IncomeStatementResult::moment() const
{
    return m_chain.moment();
}

QString IncomeStatementResult::periodo() const
{
    // The request's two dates pass through dateText and are joined by periodText with " a ",
    // giving the text the page frame prints.
    return periodText(dateText(m_request.dataInicial), dateText(m_request.dataFinal));
}

figures::FigureHeading IncomeStatementResult::heading(const OutputContext& context) const
{
    return incomeStatementHeading(context.empresa, periodo(), context.usuario, context.emissao, moment());
}

QList<figures::FigureTable> IncomeStatementResult::figureTables()
{
    return incomeStatementFigures(m_chain, m_request.quebrarObjetoCusto);
}

QByteArray IncomeStatementResult::json()
{
    // Moves to the first row and writes it as one object. When the query has no rows it writes the
    // literal null instead, so both profit keys appear even for an empty period.
    const auto firstRow = [](db::Query& q) -> QByteArray {
        q.first();
        return q.eof() ? QByteArray("null") : JsonText::row(q);
    };
    // Built by concatenation. "familias" and "despesas" carry every row of their statements, and
    // the two profit statements carry one row each. The trailing newline ends the text.
    return "{\"relatorio\":\"CTB003\""
           ",\"momento\":" + JsonText::moment(moment()) +
           ",\"familias\":" + JsonText::rows(m_chain.Qr_Relatorio()) +
           ",\"despesas\":" + JsonText::rows(m_chain.Qr_DespesaContabil()) +
           ",\"lucro_bruto_atualizado\":" + firstRow(m_chain.Qr_LucroBrutoAtualizado()) +
           ",\"lucro_liquido\":" + firstRow(m_chain.Qr_LucroLiquido()) + "}\n";
}

void IncomeStatementResult::writePdf(QIODevice& pdf, const OutputContext& context)
{
    // The tables and the JSON may have read the statements first.
    m_chain.rewind();
    IncomeStatementReport relatorio(m_chain, context.logo);
    report::Report& ppReport = relatorio.ppReport();
    // The frame's texts are filled just before printing. The lambda captures relatorio and context
    // by reference, so it must not outlive this call.
    ppReport.setBeforePrint([&](report::Report&) {
        relatorio.frame().fill(forms::PageFrameTexts{context.empresa, periodo(), context.usuario, moment(),
                                                     context.sourceFooterLine()});
    });
    // Applied after the layout is built and before the PDF is written. It chooses whether the
    // expense table is broken down by cost object.
    relatorio.applyOptions(m_request.quebrarObjetoCusto);
    report::writePdf(ppReport, pdf, ppReport.device().documentName);
}

QList<const db::Query*> IncomeStatementResult::statements() const
{
    return m_chain.statements();
}

} // namespace zepra::reports::income_statement

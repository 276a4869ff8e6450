/*
 * Turns one worked-out comparison into each output the report catalog asks for: its heading, its
 * figure tables, a JSON text and a PDF. The PDF is laid out by a ComparativeReport built anew on
 * each call, and the report's page frame is filled from its before-print hook with the company
 * text, the statement's period and the context's user, moment and footer line.
 */
#include "ComparativeResult.h"

#include "ComparativeChart.h"
#include "ComparativeFigures.h"
#include "ComparativeReport.h"

#include "platform/report/ReportOutput.h"

namespace zepra::reports::income_statement::comparative {

ComparativeResult::ComparativeResult(ComparativeStatement statement, Analyses analyses)
    : m_statement(std::move(statement))
    , m_analyses(analyses)
{
}

QString ComparativeResult::companyText(const OutputContext& context) const
{
    // The months view prints the session's company, while the companies view lists the codes of
    // its columns' companies instead.
    return m_statement.kind == ColumnKind::Months ? context.empresa : companiesText(m_statement);
}

figures::FigureHeading ComparativeResult::heading(const OutputContext& context) const
{
    return {ComparativeReport::title(m_statement.kind), ComparativeReport::reportCode(m_statement.kind),
            companyText(context), QStringLiteral("Período"), rangeText(m_statement),
            context.usuario, context.emissao, m_statement.moment};
}

QList<figures::FigureTable> ComparativeResult::figureTables()
{
    QList<figures::FigureTable> tables{comparativeFigures(m_statement, m_analyses)};
    // The months' trend as a native chart, on a sheet of its own.
    if (m_statement.kind == ColumnKind::Months)
        tables.append(monthsChartTable(m_statement));
    return tables;
}

QByteArray ComparativeResult::json()
{
    return comparativeJson(m_statement, m_analyses) + '\n';
}

void ComparativeResult::writePdf(QIODevice& pdf, const OutputContext& context)
{
    ComparativeReport relatorio(m_statement, m_analyses, context.logo);
    report::Report& ppReport = relatorio.ppReport();
    // The hook captures the local report and the context by reference, so it must only fire during
    // the writePdf call below, while both still exist.
    ppReport.setBeforePrint([&](report::Report&) {
        relatorio.frame().fill(forms::PageFrameTexts{companyText(context), rangeText(m_statement),
                                                     context.usuario, m_statement.moment,
                                                     context.sourceFooterLine()});
    });
    report::writePdf(ppReport, pdf, ComparativeReport::title(m_statement.kind));
}

} // namespace zepra::reports::income_statement::comparative

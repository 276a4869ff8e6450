/*
 * Keeps the view it was given and serves each output from it: the heading, two figure tables (the
 * side-by-side view and the structure chart's figures), the JSON and the PDF. The PDF builds a
 * fresh DatesReport on every call.
 */
#include "DatesResult.h"

#include "DatesFigures.h"
#include "DatesReport.h"
#include "StructureChart.h"
#include "platform/report/ReportOutput.h"

namespace zepra::reports::balance_sheet::across_dates {

DatesResult::DatesResult(BalanceSheetDates dates)
    : m_dates(std::move(dates))
{
}

QDateTime DatesResult::moment() const
{
    return m_dates.moment;
}

figures::FigureHeading DatesResult::heading(const OutputContext& context) const
{
    return datesHeading(m_dates, context.empresa, context.usuario, context.emissao);
}

QList<figures::FigureTable> DatesResult::figureTables()
{
    return { datesFigures(m_dates), structureTable(m_dates) };
}

QByteArray DatesResult::json()
{
    return datesJson(m_dates);
}

void DatesResult::writePdf(QIODevice& pdf, const OutputContext& context)
{
    DatesReport view(m_dates, context.logo);
    report::Report& ppReport = view.ppReport();
    // The frame's date line uses datesText.
    const forms::PageFrameTexts texts{context.empresa, datesText(m_dates.dates), context.usuario, moment(),
                                      context.sourceFooterLine()};
    // The frame is filled before each generation, as DatesReport requires. The hook captures view
    // and texts by reference; both live until writePdf returns.
    ppReport.setBeforePrint([&](report::Report&) { view.frame().fill(texts); });
    report::writePdf(ppReport, pdf, ppReport.device().documentName);
}

} // namespace zepra::reports::balance_sheet::across_dates

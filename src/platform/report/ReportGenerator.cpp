/*
 * Wires up one generation. It runs the report's before-print event and builds a fresh measurer,
 * totals, repeated values and layout for each call. Each flow entry that ReportRunner produces
 * goes straight into a Paginator, whose page header and footer come from ReportPageBands. Pages
 * reach the sink while the runner is still walking the data.
 */
#include "ReportGenerator.h"

#include "Band.h"
#include "BandLayout.h"
#include "Flow.h"
#include "PageSink.h"
#include "Paginator.h"
#include "Report.h"
#include "ReportRunner.h"
#include "RunState.h"
#include "TextMeasurer.h"

namespace zepra::report {

namespace {

// The main report's page header and footer, laid out for each page.
class ReportPageBands final : public PageBands {
public:
    ReportPageBands(Report& report, BandLayout& layout, const GenerationContext& context)
        : m_report(report)
        , m_layout(layout)
        , m_context(context)
    {
    }

    BandImage header(int pageNumber) override { return lay(m_report.band(BandKind::PageHeader), pageNumber); }
    BandImage footer(int pageNumber) override { return lay(m_report.band(BandKind::PageFooter), pageNumber); }

    double footerHeightMm() const override
    {
        const Band* footer = m_report.band(BandKind::PageFooter);
        // An invisible footer reserves no space, so the body runs down to the bottom margin.
        return footer && footer->isVisible() ? footer->height() : 0.0;
    }

private:
    BandImage lay(Band* band, int pageNumber)
    {
        if (!band)
            return {};
        // The band's before-print event runs each time the band is laid, before visibility is
        // read, so it can hide the band for this page.
        if (band->beforePrint())
            band->beforePrint()(*band);
        if (!band->isVisible())
            return {};
        // The page bands read the report's own pipeline at whatever row the run has reached when
        // the page opens or closes.
        const LayoutScope scope{m_report.pipeline(),     &m_context.format, m_context.printDateTime,
                                pageNumber,              m_report.printableWidthMm(),
                                0};
        return m_layout.layout(*band, scope);
    }

    Report& m_report;
    BandLayout& m_layout;
    const GenerationContext& m_context;
};

} // namespace

ReportGenerator::ReportGenerator(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(&QDateTime::currentDateTime))
{
}

ReportGenerator ReportGenerator::frozen() const
{
    // The moment is read once here and captured by value, so the new generator's clock returns
    // that same value on every call.
    return ReportGenerator([moment = m_clock()] { return moment; });
}

PageModel ReportGenerator::generate(Report& report) const
{
    PageCollector pages;
    generate(report, pages);
    return pages.take();
}

int ReportGenerator::generate(Report& report, PageSink& pages) const
{
    if (report.beforePrint())
        report.beforePrint()(report);

    TextMeasurer measurer;
    SumTotals totals;
    RepeatedValues repeats;
    // Built anew on each call, so sums start from zero. The report's sums are collected before any
    // band is laid out.
    totals.collect(report);
    BandLayout layout(measurer, totals, repeats);
    GenerationContext context{layout, totals, repeats, report.formatSettings(), m_clock()};

    ReportPageBands pageBands(report, layout, context);
    Paginator paginator(report.pageSetup(), pageBands, pages);
    Flow flow([&paginator](FlowEntry&& entry) { paginator.add(std::move(entry)); });
    ReportRunner(context, flow).run(report, 0);
    // finish places the entries still waiting and closes the last page; the page count it returns
    // is this call's result.
    return paginator.finish();
}

} // namespace zepra::report

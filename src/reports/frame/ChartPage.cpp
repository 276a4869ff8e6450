#include "ChartPage.h"

#include "platform/report/Band.h"
#include "platform/report/Components.h"
#include "platform/report/Report.h"

#include <algorithm>
#include <vector>

namespace zepra::forms {

namespace {

using report::Band;
using report::BandKind;
using report::Chart;
using report::Report;
using report::SubReport;

// Millimetres: the room above the first chart, between two charts and
// below the last.
constexpr double kTopGap = 4.0;
constexpr double kChartGap = 8.0;
constexpr double kBottomGap = 2.0;

// The body of a page: what its header and footer leave of the printable
// height.
double pageBodyHeight(const Report& report)
{
    double height = report.pageSetup().printableHeightMm();
    for (const BandKind kind : {BandKind::PageHeader, BandKind::PageFooter}) {
        if (const Band* band = report.band(kind); band && band->isVisible())
            height -= band->height();
    }
    return height;
}

std::vector<Chart*> chartsOf(const Band& band)
{
    std::vector<Chart*> charts;
    for (const auto& component : band.components()) {
        if (auto* chart = dynamic_cast<Chart*>(component.get()))
            charts.push_back(chart);
    }
    return charts;
}

// Sizes the page's band to the whole body of a page, which makes it start
// on a page of its own: a band that tall fits only on a page that has
// nothing else yet. Done as it prints, so that it follows the page setup
// and frame the report has then.
void fillPage(Band& band, SubReport& page, const Report& report)
{
    const double width = report.printableWidthMm();
    page.setWidth(width);
    const double height = pageBodyHeight(report);
    band.setHeight(height);
    const std::vector<Chart*> charts = chartsOf(band);
    if (charts.empty())
        return;
    const double count = double(charts.size());
    const double chartHeight = std::max(
        0.0, (height - kTopGap - kBottomGap - (count - 1) * kChartGap) / count);
    double top = kTopGap;
    for (Chart* chart : charts) {
        chart->setGeometry(0, top, width, chartHeight);
        top += chartHeight + kChartGap;
    }
}

SubReport& pageOf(Report& report)
{
    Band* summary = report.band(BandKind::Summary);
    if (!summary)
        summary = &report.addBand(BandKind::Summary, QStringLiteral("ppSummaryGraficos"), 0);
    if (auto* existing = dynamic_cast<SubReport*>(summary->find(ChartPage::subReportName())))
        return *existing;

    auto& page = summary->add<SubReport>(ChartPage::subReportName());
    // Below everything the summary prints of its own.
    page.setGeometry(0, summary->height(), report.printableWidthMm(), 0);
    Report& inner = page.report();
    inner.setName(QStringLiteral("ppReportGraficos"));
    Band& body = inner.addBand(BandKind::Detail, QStringLiteral("ppDetailGraficos"), 0);
    body.setBeforePrint([&page, &report](Band& band) { fillPage(band, page, report); });
    return page;
}

} // namespace

QString ChartPage::subReportName()
{
    return QStringLiteral("ppSubReportGraficos");
}

QString ChartPage::chartName(int index)
{
    return QStringLiteral("ppGrafico%1").arg(index + 1);
}

report::Chart& ChartPage::append(report::Report& report, report::ChartData data)
{
    Band& body = *pageOf(report).report().band(BandKind::Detail);
    auto& chart = body.add<Chart>(chartName(int(chartsOf(body).size())));
    chart.setFont(report::FontSpec::arial(8));
    chart.setData(std::move(data));
    return chart;
}

} // namespace zepra::forms

#pragma once

#include "platform/report/Chart.h"

#include <QString>

namespace zepra::report {
class Chart;
class Report;
} // namespace zepra::report

namespace zepra::forms {

// A page of its own at the end of a report for its charts: the report's
// page header and footer (its PageFrame) print on it as on every other
// page, and the charts stand one under the other between them, sharing the
// page's height equally and taking its printable width.
//
//     ComparativeReport::ComparativeReport(...)
//     {
//         ... the frame, the bands ...
//         forms::ChartPage::append(m_report, revenueByMonth(statement));
//         forms::ChartPage::append(m_report, resultsByMonth(statement)); // same page
//     }
//
// Append once the report's bands are built: the page follows whatever the
// summary band prints (a summary band of no height is added to a report
// without one). The charts' data is copied; change a chart afterwards
// through the component returned (its font, say, or setData before a new
// generation). Like the summary band, the page prints only when the report
// prints its bands: a report without rows prints no charts unless it
// prints when empty.
class ChartPage {
public:
    // Adds a chart to the report's chart page, which the first call makes.
    static report::Chart& append(report::Report& report, report::ChartData data);

    // The sub-report in the summary band that prints the page, and its
    // charts ("ppGrafico1", "ppGrafico2", ...).
    static QString subReportName();
    static QString chartName(int index);
};

} // namespace zepra::forms

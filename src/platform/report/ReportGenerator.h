#pragma once

#include "PageModel.h"

#include <QDateTime>

#include <functional>

namespace zepra::report {

class PageSink;
class Report;

// Produces the pages of a report from its layout and the rows its
// pipelines stand on, without any device: runs the report's before-print
// event, walks the data into a flow of bands and cuts the flow into pages
// while it runs. Each call is a new generation (new print time, sums from
// zero).
//
// The page header and footer are laid out when their page opens and
// closes, while the run goes on (up to a page of bands ahead of the cut):
// they are for the page's frame, texts set before the run, the page number
// and the print time; a data field or a sum there reads the row and the
// sums of that moment of the run.
//
// Exceptions of the data or of before-print events pass through.
class ReportGenerator {
public:
    using Clock = std::function<QDateTime()>;

    // The clock gives the print date-time; the workstation's by default.
    explicit ReportGenerator(Clock clock = {});

    // Every page at once: the preview's page model.
    PageModel generate(Report& report) const;
    // Each page to the sink as soon as it is complete, so that no more than
    // a page is held (the devices without a preview). Returns the number of
    // pages.
    int generate(Report& report, PageSink& pages) const;

    // A generator that shows the moment read now from this one's clock in
    // every generation: the passes and copies of one print job print the
    // same date and time.
    ReportGenerator frozen() const;

private:
    Clock m_clock;
};

} // namespace zepra::report

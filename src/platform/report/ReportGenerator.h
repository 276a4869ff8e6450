#pragma once

#include "PageModel.h"

#include <QDateTime>

#include <functional>

namespace zepra::report {

class Report;

// Produces the pages of a report from its layout and the rows its
// pipelines stand on, without any device: runs the report's before-print
// event, walks the data into a flow of bands, then cuts the flow into
// pages. Each call is a new generation (new print time, sums from zero).
//
// Exceptions of the data or of before-print events pass through.
class ReportGenerator {
public:
    using Clock = std::function<QDateTime()>;

    // The clock gives the print date-time; the workstation's by default.
    explicit ReportGenerator(Clock clock = {});

    PageModel generate(Report& report) const;

private:
    Clock m_clock;
};

} // namespace zepra::report

#pragma once

#include <QDateTime>

namespace zepra::report {

class Band;
class BandLayout;
class Flow;
struct FormatSettings;
class Group;
class Pipeline;
class RepeatedValues;
class Report;
class SumTotals;
struct BandImage;

// What every report of one generation shares.
struct GenerationContext {
    BandLayout& layout;
    SumTotals& totals;
    RepeatedValues& repeats;
    const FormatSettings& format;
    QDateTime printDateTime;
};

// Walks a report's rows and groups and writes the bands it prints, in
// order, into a flow; sub-reports run inside the band that holds them.
//
// Group footers print while the pipeline still stands on the group's last
// row, so that they and their before-print events see that row; after the
// run the pipeline stays on the last row.
class ReportRunner {
public:
    ReportRunner(GenerationContext& context, Flow& flow);

    void run(Report& report, double xOffsetMm);

private:
    struct Run;
    void startGroups(Run& run, std::size_t from);
    void endGroups(Run& run, std::size_t from);
    void printDetail(Run& run);
    // Prints a band and the sub-reports in it. Returns the band's own image
    // when it printed as one block (what a repeated group header needs).
    bool printBand(Run& run, Band& band, bool keepWithNext, BandImage* printed = nullptr);

    GenerationContext& m_context;
    Flow& m_flow;
};

} // namespace zepra::report

/*
 * Walks one report's rows and groups and turns them into blocks on the shared Flow: group headers,
 * detail bands, group footers, then the summary. Run holds the state of one pass: the break key
 * stored for each group level, whether each level pushed a repeating header, and the detail line
 * counter. Totals and repeated values live in the GenerationContext, so nested runs share them. A
 * band with visible sub-reports starts a fresh ReportRunner on the same context and flow, shifted
 * right by the sub-report's left edge.
 */
#include "ReportRunner.h"

#include "Band.h"
#include "BandLayout.h"
#include "DisplayFormat.h"
#include "Flow.h"
#include "Pipeline.h"
#include "Report.h"
#include "RunState.h"

#include <algorithm>

namespace zepra::report {

// groupKeys and repeatingHeader are indexed by group level, outermost first, and run() sizes them
// to the group count.
struct ReportRunner::Run {
    Report& report;
    Pipeline* pipeline;
    double xOffsetMm;
    std::vector<QString> groupKeys;
    std::vector<bool> repeatingHeader;
    int detailLine = 0;

    const std::vector<std::unique_ptr<Group>>& groups() const { return report.groups(); }

    // A group without a break field, or a run without a pipeline, always yields the empty key.
    // Such a group therefore never breaks.
    QString breakKey(const Group& group) const
    {
        if (group.breakField().isEmpty() || !pipeline)
            return {};
        return comparisonKey(pipeline->value(group.breakField()));
    }
};

ReportRunner::ReportRunner(GenerationContext& context, Flow& flow)
    : m_context(context)
    , m_flow(flow)
{
}

void ReportRunner::run(Report& report, double xOffsetMm)
{
    // detailLine starts at 0, so the first printDetail numbers its row 1.
    Run run{report, report.pipeline(), xOffsetMm, {}, {}, 0};
    run.groupKeys.resize(report.groups().size());
    run.repeatingHeader.resize(report.groups().size());
    // Sums that have no reset group restart here. Forgetting the repeated values means the first
    // value in this run is never treated as a repeat.
    m_context.totals.startReport(report);
    m_context.repeats.forgetReport(report);

    Pipeline* pipeline = run.pipeline;
    const auto printSummary = [&] {
        if (Band* summary = report.band(BandKind::Summary))
            printBand(run, *summary, false);
    };

    // A pipeline with no rows prints no detail at all. Headers, footers and summary appear only
    // when printWhenEmpty is set.
    if (pipeline && !pipeline->hasRows()) {
        if (report.printWhenEmpty()) {
            startGroups(run, 0);
            endGroups(run, 0);
            printSummary();
        }
        return;
    }
    // Without a pipeline, the detail band prints exactly once.
    if (!pipeline) {
        startGroups(run, 0);
        printDetail(run);
        endGroups(run, 0);
        printSummary();
        return;
    }

    pipeline->first();
    startGroups(run, 0);
    for (;;) {
        printDetail(run);
        // After stepping past the last row, the pipeline moves back to it, so the closing footers
        // and the summary still see that row.
        const int row = pipeline->position();
        pipeline->next();
        if (pipeline->eof()) {
            pipeline->setPosition(row);
            break;
        }
        const auto& groups = report.groups();
        std::size_t level = 0;
        // Finds the outermost level whose key changed on the new row; that level and every deeper
        // level break. Example: groups [region, city] going from (N, A) to (N, B) gives level 1,
        // so only the city footer and header print.
        while (level < groups.size() && run.breakKey(*groups[level]) == run.groupKeys[level])
            ++level;
        if (level < groups.size()) {
            // Footers print on the old row and headers on the new one, so the pipeline is moved
            // back for endGroups and then forward again.
            const int nextRow = pipeline->position();
            pipeline->setPosition(row);
            endGroups(run, level);
            pipeline->setPosition(nextRow);
            startGroups(run, level);
        }
    }
    endGroups(run, 0);
    printSummary();
}

void ReportRunner::startGroups(Run& run, std::size_t from)
{
    const auto& groups = run.groups();
    for (std::size_t i = from; i < groups.size(); ++i) {
        Group& group = *groups[i];
        // The key is stored before the header prints, so the next row's comparison in run() is
        // against this row's value.
        run.groupKeys[i] = run.breakKey(group);
        m_context.totals.startGroup(group);
        // Keep-together opens before the header and closes in endGroups after the footer, so it
        // covers the whole group.
        if (group.keepTogether())
            m_flow.beginKeepTogether();
        BandImage header;
        const bool single = printBand(run, group.header(), true, &header);
        // Only a header that printed as a single block can repeat, because only then was its image
        // captured.
        run.repeatingHeader[i] = single && group.reprintHeaderOnSubsequentPages();
        if (run.repeatingHeader[i])
            m_flow.pushRepeat(std::move(header), run.xOffsetMm);
    }
}

void ReportRunner::endGroups(Run& run, std::size_t from)
{
    const auto& groups = run.groups();
    // Runs innermost first; the i-- > from form stops at from even when from is 0, with no
    // unsigned wrap.
    for (std::size_t i = groups.size(); i-- > from;) {
        Group& group = *groups[i];
        printBand(run, group.footer(), false);
        if (run.repeatingHeader[i]) {
            m_flow.popRepeat();
            run.repeatingHeader[i] = false;
        }
        if (group.keepTogether())
            m_flow.endKeepTogether();
    }
}

void ReportRunner::printDetail(Run& run)
{
    // Counts every detail row, even when the band is missing or hidden. Only the Detail band
    // receives this number in its layout scope.
    ++run.detailLine;
    m_context.totals.addCurrentRow(run.report);
    if (Band* detail = run.report.band(BandKind::Detail))
        printBand(run, *detail, false);
}

bool ReportRunner::printBand(Run& run, Band& band, bool keepWithNext, BandImage* printed)
{
    // The before-print event runs before the visibility check, so it can hide the band.
    if (band.beforePrint())
        band.beforePrint()(band);
    if (!band.isVisible())
        return false;

    const LayoutScope scope{run.pipeline,
                            &m_context.format,
                            m_context.printDateTime,
                            0,
                            run.report.printableWidthMm(),
                            band.kind() == BandKind::Detail ? run.detailLine : 0};
    BandImage image = m_context.layout.layout(band, scope);

    std::vector<SubReport*> subReports;
    for (const auto& c : band.components()) {
        if (auto* sub = dynamic_cast<SubReport*>(c.get()); sub && sub->isVisible())
            subReports.push_back(sub);
    }
    // With no sub-reports, the band goes out as one block. The image is copied to printed before
    // it is moved.
    if (subReports.empty()) {
        if (printed)
            *printed = image;
        m_flow.addBlock(std::move(image), run.xOffsetMm, keepWithNext);
        return true;
    }

    // The band's own content takes the space above the first sub-report;
    // each sub-report then runs below the end of the one before, keeping
    // the gaps of the design, and the band's space below the last one ends
    // it.
    std::stable_sort(subReports.begin(), subReports.end(),
                     [](const SubReport* a, const SubReport* b) { return a->top() < b->top(); });
    // Example: a band of height 50 with sub-report A (top 10, height 15) and B (top 30, height 5).
    // The band's block is cut to 10. A runs, giving designBottom 25. A gap block of 5 goes in, B
    // runs (35), and a rest block of 15 ends the band.
    double designBottom = subReports.front()->top();
    image.height = designBottom;
    m_flow.addBlock(std::move(image), run.xOffsetMm, false);
    for (SubReport* sub : subReports) {
        if (const double gap = sub->top() - designBottom; gap > 0)
            m_flow.addBlock(BandImage{gap, {}}, run.xOffsetMm);
        ReportRunner(m_context, m_flow).run(sub->report(), run.xOffsetMm + sub->left());
        // max keeps designBottom from moving up when a later sub-report ends above an earlier one.
        // The gap > 0 test skips overlaps.
        designBottom = std::max(designBottom, sub->top() + sub->height());
    }
    if (const double rest = band.height() - designBottom; rest > 0)
        m_flow.addBlock(BandImage{rest, {}}, run.xOffsetMm);
    // A split band is not a single block, so a group header holding sub-reports never repeats.
    return false;
}

} // namespace zepra::report

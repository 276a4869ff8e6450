#pragma once

#include "BandLayout.h"

#include <vector>

namespace zepra::report {

// The printed bands of a report in order, before they are cut into pages,
// with the marks that pagination needs: stretches to keep on one page, and
// group headers to print again at the top of each further page while their
// group lasts.
struct FlowEntry {
    enum class Kind { Block, BeginKeepTogether, EndKeepTogether, PushRepeat, PopRepeat };
    Kind kind = Kind::Block;
    BandImage image;      // Block and PushRepeat
    double xOffsetMm = 0; // from the left margin: a sub-report's left edge
    // A block that must not be left alone at the foot of a page: it moves
    // to the next page when the block after it does not fit beside it.
    bool keepWithNext = false;
};

class Flow {
public:
    void addBlock(BandImage image, double xOffsetMm, bool keepWithNext = false);
    void beginKeepTogether();
    void endKeepTogether();
    void pushRepeat(BandImage image, double xOffsetMm);
    void popRepeat();

    const std::vector<FlowEntry>& entries() const { return m_entries; }
    std::vector<FlowEntry> takeEntries() { return std::move(m_entries); }

private:
    std::vector<FlowEntry> m_entries;
};

} // namespace zepra::report

#pragma once

#include "BandLayout.h"

#include <functional>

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

// What the runner writes into: each entry goes on to the consumer at once
// (the paginator), so that the flow of a long report is never held whole.
class Flow {
public:
    using Consumer = std::function<void(FlowEntry&&)>;

    explicit Flow(Consumer consumer);

    void addBlock(BandImage image, double xOffsetMm, bool keepWithNext = false);
    void beginKeepTogether();
    void endKeepTogether();
    void pushRepeat(BandImage image, double xOffsetMm);
    void popRepeat();

private:
    Consumer m_consumer;
};

} // namespace zepra::report

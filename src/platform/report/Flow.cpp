#include "Flow.h"

namespace zepra::report {

void Flow::addBlock(BandImage image, double xOffsetMm, bool keepWithNext)
{
    m_entries.push_back(FlowEntry{FlowEntry::Kind::Block, std::move(image), xOffsetMm, keepWithNext});
}

void Flow::beginKeepTogether()
{
    m_entries.push_back(FlowEntry{FlowEntry::Kind::BeginKeepTogether, {}, 0, false});
}

void Flow::endKeepTogether()
{
    m_entries.push_back(FlowEntry{FlowEntry::Kind::EndKeepTogether, {}, 0, false});
}

void Flow::pushRepeat(BandImage image, double xOffsetMm)
{
    m_entries.push_back(FlowEntry{FlowEntry::Kind::PushRepeat, std::move(image), xOffsetMm, false});
}

void Flow::popRepeat()
{
    m_entries.push_back(FlowEntry{FlowEntry::Kind::PopRepeat, {}, 0, false});
}

} // namespace zepra::report

/*
 * Turns each call on a Flow into one FlowEntry and passes it straight to the consumer, keeping
 * nothing, so entries reach the consumer in call order. Mark entries carry no image and a zero
 * offset.
 */
#include "Flow.h"

namespace zepra::report {

Flow::Flow(Consumer consumer)
    : m_consumer(std::move(consumer))
{
}

void Flow::addBlock(BandImage image, double xOffsetMm, bool keepWithNext)
{
    m_consumer(FlowEntry{FlowEntry::Kind::Block, std::move(image), xOffsetMm, keepWithNext});
}

void Flow::beginKeepTogether()
{
    // Flow does not check that begin and end calls pair up; each is sent on as it comes.
    m_consumer(FlowEntry{FlowEntry::Kind::BeginKeepTogether, {}, 0, false});
}

void Flow::endKeepTogether()
{
    m_consumer(FlowEntry{FlowEntry::Kind::EndKeepTogether, {}, 0, false});
}

void Flow::pushRepeat(BandImage image, double xOffsetMm)
{
    m_consumer(FlowEntry{FlowEntry::Kind::PushRepeat, std::move(image), xOffsetMm, false});
}

void Flow::popRepeat()
{
    m_consumer(FlowEntry{FlowEntry::Kind::PopRepeat, {}, 0, false});
}

} // namespace zepra::report

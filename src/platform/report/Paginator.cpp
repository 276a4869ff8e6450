/*
 * Cuts a stream of flow entries into pages. add queues each entry and places as many queued
 * entries as can be decided now; finish places the rest, knowing the flow is over, and closes the
 * last page. A page opens only when an entry is about to be placed, and gets the page header and
 * the current repeat entries at its top. It goes to the sink, with its footer, when it closes. m_y
 * is the running vertical position in millimetres and m_fresh says that only headers are on the
 * page; every placement decision reads both.
 */
#include "Paginator.h"

#include "PageSink.h"

#include <numeric>

namespace zepra::report {

namespace {

// Slack for floating-point sums of heights, so that a block filling the body exactly to its bottom
// still counts as fitting.
constexpr double kEpsilonMm = 1e-6;

} // namespace

Paginator::Paginator(const PageSetup& setup, PageBands& bands, PageSink& sink)
    : m_setup(setup)
    , m_bands(bands)
    , m_sink(sink)
{
}

void Paginator::add(FlowEntry entry)
{
    m_waiting.push_back(std::move(entry));
    // false because more entries may follow: a chain or stretch whose end has not been seen yet
    // keeps waiting.
    placeWaiting(false);
}

int Paginator::finish()
{
    placeWaiting(true);
    // No page is open when nothing was placed since the last close, or when the flow had no
    // entries at all; opening one here still ends the flow on a page with its header and footer.
    if (!m_page)
        openPage();
    closePage();
    return m_pageCount;
}

void Paginator::placeWaiting(bool flowEnded)
{
    while (!m_waiting.empty()) {
        // The page is opened before deciding, because the placement reads m_y and m_fresh of the
        // page the entry would go on.
        if (!m_page)
            openPage();
        const Placement placement = placementOfNext(flowEnded);
        // Wait leaves this entry and everything behind it queued, which keeps the flow order.
        if (placement == Placement::Wait)
            return;
        FlowEntry entry = std::move(m_waiting.front());
        m_waiting.pop_front();
        // blockPlacement and keepTogetherPlacement never return OnNewPage on a fresh page, so a
        // break never leaves behind a page with headers only.
        if (placement == Placement::OnNewPage) {
            closePage();
            openPage();
        }
        apply(entry);
    }
}

Paginator::Placement Paginator::placementOfNext(bool flowEnded) const
{
    // Only a block or the start of a keep-together stretch can need a page break; the other kinds
    // take no space and are applied at once.
    switch (m_waiting.front().kind) {
    case FlowEntry::Kind::Block:
        return blockPlacement(flowEnded);
    case FlowEntry::Kind::BeginKeepTogether:
        return keepTogetherPlacement(flowEnded);
    case FlowEntry::Kind::EndKeepTogether:
    case FlowEntry::Kind::PushRepeat:
    case FlowEntry::Kind::PopRepeat:
        break;
    }
    return Placement::Here;
}

// The block goes where the whole keep-with-next chain it starts fits. The
// chain's height only grows, so the answer is known as soon as its part
// seen so far no longer fits.
Paginator::Placement Paginator::blockPlacement(bool flowEnded) const
{
    // On a page with only headers the block goes here even when it is taller than the body, so an
    // oversized block does not break page after page.
    if (m_fresh)
        return Placement::Here;
    double chain = 0;
    // Example: with 20 mm left, blocks of 8 mm (keep-with-next) and 15 mm add up to 23 mm when the
    // second one ends the chain. That does not fit, so the first block goes OnNewPage.
    for (const FlowEntry& entry : m_waiting) {
        if (entry.kind != FlowEntry::Kind::Block)
            continue;
        chain += entry.image.height;
        if (!entry.keepWithNext)
            return fits(chain) ? Placement::Here : Placement::OnNewPage;
    }
    if (!fits(chain))
        return Placement::OnNewPage;
    // Every block queued so far belongs to one chain that still fits. Only the end of the flow
    // settles this chain; until then it waits for more blocks.
    return flowEnded ? Placement::Here : Placement::Wait;
}

// A stretch to keep together starts a new page when it does not fit here
// but fits on an empty page. Known once its end is seen, or once its part
// seen so far is taller than an empty page (it then stays here).
Paginator::Placement Paginator::keepTogetherPlacement(bool flowEnded) const
{
    if (m_fresh)
        return Placement::Here;
    // The capacity of an empty page: the body minus the header and minus the repeat entries that
    // would be laid at its top.
    const double capacity = emptyPageCapacity() + kEpsilonMm;
    double height = 0;
    int depth = 0;
    bool closed = false;
    // Starts after the Begin entry at the front. depth counts nested stretches, so only the
    // matching End closes this one.
    for (auto it = std::next(m_waiting.begin()); it != m_waiting.end() && !closed; ++it) {
        switch (it->kind) {
        case FlowEntry::Kind::Block:
            height += it->image.height;
            break;
        case FlowEntry::Kind::BeginKeepTogether:
            ++depth;
            break;
        case FlowEntry::Kind::EndKeepTogether:
            closed = depth-- == 0;
            break;
        case FlowEntry::Kind::PushRepeat:
        case FlowEntry::Kind::PopRepeat:
            break;
        }
        // The stretch is taller than an empty page, so a new page would not help and it begins
        // here.
        if (height > capacity)
            return Placement::Here;
    }
    // A stretch the flow never closes runs to the end of the flow.
    if (!closed && !flowEnded)
        return Placement::Wait;
    // Example: 30 mm left, a stretch of 45 mm, a capacity of 200 mm. The stretch does not fit here
    // but fits on an empty page, so it goes OnNewPage.
    return !fits(height) && height <= capacity ? Placement::OnNewPage : Placement::Here;
}

void Paginator::apply(FlowEntry& entry)
{
    switch (entry.kind) {
    case FlowEntry::Kind::Block:
        // m_y moves first, so the block's top is m_y minus its height.
        m_y += entry.image.height;
        placeAt(std::move(entry.image.items), entry.xOffsetMm, m_y - entry.image.height);
        m_fresh = false;
        break;
    case FlowEntry::Kind::PushRepeat:
        // Kept entries are laid at the top of every page opened later, until a PopRepeat drops the
        // latest one.
        m_repeats.push_back(std::move(entry));
        break;
    case FlowEntry::Kind::PopRepeat:
        // A pop with no repeat kept is ignored.
        if (!m_repeats.empty())
            m_repeats.pop_back();
        break;
    case FlowEntry::Kind::BeginKeepTogether:
    case FlowEntry::Kind::EndKeepTogether:
        break;
    }
}

bool Paginator::fits(double heightMm) const
{
    // A fresh page accepts any height.
    return m_fresh || m_y + heightMm <= bodyBottom() + kEpsilonMm;
}

double Paginator::bodyBottom() const
{
    // Footer space is reserved whether or not the footer band has any items.
    return m_setup.pageSizeMm().height() - m_setup.margins.bottom - m_bands.footerHeightMm();
}

double Paginator::emptyPageCapacity() const
{
    const double repeats = std::accumulate(m_repeats.begin(), m_repeats.end(), 0.0,
                                           [](double sum, const FlowEntry& e) { return sum + e.image.height; });
    return bodyBottom() - m_setup.margins.top - m_headerHeight - repeats;
}

void Paginator::openPage()
{
    // m_page is empty between closePage and openPage. closePage and placeAt dereference it, so
    // they must only run while a page is open.
    m_page.emplace();
    m_page->number = ++m_pageCount;
    m_page->sizeMm = m_setup.pageSizeMm();

    // The header is laid for each page with that page's number. Its height is kept for
    // emptyPageCapacity.
    BandImage header = m_bands.header(m_page->number);
    m_headerHeight = header.height;
    placeAt(std::move(header.items), 0, m_setup.margins.top);
    m_y = m_setup.margins.top + m_headerHeight;
    for (const FlowEntry& repeat : m_repeats) {
        placeAt(repeat.image.items, repeat.xOffsetMm, m_y);
        m_y += repeat.image.height;
    }
    // Set after the repeats are laid, so that they do not count as content for fits.
    m_fresh = true;
}

void Paginator::closePage()
{
    // The footer starts at bodyBottom, the line just below the body.
    placeAt(m_bands.footer(m_page->number).items, 0, bodyBottom());
    Page page = std::move(*m_page);
    m_page.reset();
    m_sink.addPage(std::move(page));
}

void Paginator::placeAt(std::vector<DrawItem> items, double xOffsetMm, double yMm)
{
    Page& page = *m_page;
    const double x = m_setup.margins.left + xOffsetMm;
    for (DrawItem& source : items) {
        DrawItem& item = page.items.emplace_back(std::move(source));
        item.translate(x, yMm);
        // A text item whose only line is kPageNumberPlaceholder becomes the page's number, for
        // every item placed through here.
        if (auto* text = std::get_if<TextItem>(&item.shape);
            text && text->lines.size() == 1 && text->lines.front() == kPageNumberPlaceholder)
            text->lines.front() = QString::number(page.number);
    }
}

} // namespace zepra::report

#include "Paginator.h"

#include <numeric>

namespace zepra::report {

namespace {

constexpr double kEpsilonMm = 1e-6;

// For every BeginKeepTogether, the height of the blocks up to its end.
std::vector<double> keepTogetherHeights(const std::vector<FlowEntry>& flow)
{
    std::vector<double> heights(flow.size(), 0.0);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < flow.size(); ++i) {
        switch (flow[i].kind) {
        case FlowEntry::Kind::BeginKeepTogether:
            open.push_back(i);
            break;
        case FlowEntry::Kind::EndKeepTogether:
            if (!open.empty())
                open.pop_back();
            break;
        case FlowEntry::Kind::Block:
            for (const std::size_t begin : open)
                heights[begin] += flow[i].image.height;
            break;
        case FlowEntry::Kind::PushRepeat:
        case FlowEntry::Kind::PopRepeat:
            break;
        }
    }
    return heights;
}

// The height of a block and of the blocks chained to it by keep-with-next.
double chainHeight(const std::vector<FlowEntry>& flow, std::size_t i)
{
    double total = 0;
    for (; i < flow.size(); ++i) {
        if (flow[i].kind != FlowEntry::Kind::Block)
            continue;
        total += flow[i].image.height;
        if (!flow[i].keepWithNext)
            break;
    }
    return total;
}

} // namespace

Paginator::Paginator(const PageSetup& setup, PageBands& bands)
    : m_setup(setup)
    , m_bands(bands)
{
}

PageModel Paginator::paginate(std::vector<FlowEntry> flow)
{
    const std::vector<double> keepHeights = keepTogetherHeights(flow);
    openPage();
    for (std::size_t i = 0; i < flow.size(); ++i) {
        FlowEntry& entry = flow[i];
        switch (entry.kind) {
        case FlowEntry::Kind::Block:
            if (!fits(chainHeight(flow, i))) {
                closePage();
                openPage();
            }
            m_y += entry.image.height;
            placeAt(std::move(entry.image.items), entry.xOffsetMm, m_y - entry.image.height);
            m_fresh = false;
            break;
        case FlowEntry::Kind::BeginKeepTogether:
            if (!fits(keepHeights[i]) && keepHeights[i] <= emptyPageCapacity() + kEpsilonMm) {
                closePage();
                openPage();
            }
            break;
        case FlowEntry::Kind::EndKeepTogether:
            break;
        case FlowEntry::Kind::PushRepeat:
            m_repeats.push_back(&entry);
            break;
        case FlowEntry::Kind::PopRepeat:
            if (!m_repeats.empty())
                m_repeats.pop_back();
            break;
        }
    }
    closePage();
    return std::move(m_model);
}

bool Paginator::fits(double heightMm) const
{
    return m_fresh || m_y + heightMm <= bodyBottom() + kEpsilonMm;
}

double Paginator::bodyBottom() const
{
    return m_setup.pageSizeMm().height() - m_setup.margins.bottom - m_bands.footerHeightMm();
}

double Paginator::emptyPageCapacity() const
{
    const double repeats = std::accumulate(m_repeats.begin(), m_repeats.end(), 0.0,
                                           [](double sum, const FlowEntry* e) { return sum + e->image.height; });
    return bodyBottom() - m_setup.margins.top - m_headerHeight - repeats;
}

void Paginator::openPage()
{
    Page page;
    page.number = m_model.pageCount() + 1;
    page.sizeMm = m_setup.pageSizeMm();
    m_model.pages.push_back(std::move(page));

    BandImage header = m_bands.header(m_model.pages.back().number);
    m_headerHeight = header.height;
    placeAt(std::move(header.items), 0, m_setup.margins.top);
    m_y = m_setup.margins.top + m_headerHeight;
    for (const FlowEntry* repeat : m_repeats) {
        placeAt(repeat->image.items, repeat->xOffsetMm, m_y);
        m_y += repeat->image.height;
    }
    m_fresh = true;
}

void Paginator::closePage()
{
    placeAt(m_bands.footer(m_model.pages.back().number).items, 0, bodyBottom());
}

void Paginator::placeAt(std::vector<DrawItem> items, double xOffsetMm, double yMm)
{
    Page& page = m_model.pages.back();
    const double x = m_setup.margins.left + xOffsetMm;
    for (DrawItem& source : items) {
        DrawItem& item = page.items.emplace_back(std::move(source));
        item.translate(x, yMm);
        if (auto* text = std::get_if<TextItem>(&item.shape);
            text && text->lines.size() == 1 && text->lines.front() == kPageNumberPlaceholder)
            text->lines.front() = QString::number(page.number);
    }
}

} // namespace zepra::report

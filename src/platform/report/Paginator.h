#pragma once

#include "Flow.h"
#include "PageModel.h"
#include "PageSetup.h"

#include <deque>
#include <optional>
#include <vector>

namespace zepra::report {

class PageSink;

// The bands that belong to pages rather than to the flow: laid out when a
// page opens (header) and closes (footer), knowing its number.
class PageBands {
public:
    virtual ~PageBands() = default;
    virtual BandImage header(int pageNumber) = 0;
    virtual BandImage footer(int pageNumber) = 0;
    // The space kept free for the footer at the foot of every page.
    virtual double footerHeightMm() const = 0;
};

// Cuts a flow into pages. A block that does not fit in what is left of the
// page starts a new page, which opens with the page header and the headers
// of the groups still running; a keep-together stretch that does not fit
// but would fit on an empty page starts on a new page; a block marked
// keep-with-next moves along with the block after it. A block taller than a
// whole page is placed at the top of a page of its own.
//
// The flow comes in entry by entry while the report runs, and each page
// goes to the sink when it closes. An entry waits only while its place
// depends on entries not seen yet (the rest of a keep-together stretch or of
// a keep-with-next chain), and no longer than it takes to know the answer:
// about a page of blocks at most.
class Paginator {
public:
    Paginator(const PageSetup& setup, PageBands& bands, PageSink& sink);

    void add(FlowEntry entry);
    // The flow has ended: places what waits and closes the last page (a
    // flow without blocks still gives one page, with its frame). Returns the
    // number of pages.
    int finish();

private:
    enum class Placement { Wait, Here, OnNewPage };
    Placement placementOfNext(bool flowEnded) const;
    Placement blockPlacement(bool flowEnded) const;
    Placement keepTogetherPlacement(bool flowEnded) const;
    void placeWaiting(bool flowEnded);
    void apply(FlowEntry& entry);

    void openPage();
    void closePage();
    void placeAt(std::vector<DrawItem> items, double xOffsetMm, double yMm);
    double bodyBottom() const;
    double emptyPageCapacity() const;
    bool fits(double heightMm) const;

    const PageSetup& m_setup;
    PageBands& m_bands;
    PageSink& m_sink;
    std::deque<FlowEntry> m_waiting;
    std::vector<FlowEntry> m_repeats;
    std::optional<Page> m_page;
    int m_pageCount = 0;
    double m_y = 0;
    double m_headerHeight = 0;
    bool m_fresh = true; // nothing but headers on the page yet
};

} // namespace zepra::report

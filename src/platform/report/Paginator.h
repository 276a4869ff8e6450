#pragma once

#include "Flow.h"
#include "PageModel.h"
#include "PageSetup.h"

#include <vector>

namespace zepra::report {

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
class Paginator {
public:
    Paginator(const PageSetup& setup, PageBands& bands);

    PageModel paginate(std::vector<FlowEntry> flow);

private:
    void openPage();
    void closePage();
    void placeAt(std::vector<DrawItem> items, double xOffsetMm, double yMm);
    double bodyBottom() const;
    double emptyPageCapacity() const;
    bool fits(double heightMm) const;

    const PageSetup& m_setup;
    PageBands& m_bands;
    PageModel m_model;
    std::vector<const FlowEntry*> m_repeats;
    double m_y = 0;
    double m_headerHeight = 0;
    bool m_fresh = true; // nothing but headers on the page yet
};

} // namespace zepra::report

#pragma once

#include "PageModel.h"

namespace zepra::report {

// Where a generation sends its pages, each as soon as nothing can change it
// any more: the preview keeps them all (PageCollector), a PDF writer or a
// printer paints each and lets it go, so that a long report never holds
// more than the page being cut.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void addPage(Page page) = 0;
};

// Keeps every page: the whole page model, for the preview and for tests.
class PageCollector final : public PageSink {
public:
    void addPage(Page page) override { m_model.pages.push_back(std::move(page)); }
    PageModel take() { return std::move(m_model); }

private:
    PageModel m_model;
};

} // namespace zepra::report

#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

namespace zepra::report {

struct MarginsMm {
    double left = 6.35;
    double top = 6.35;
    double right = 6.35;
    double bottom = 6.35;
};

// Paper, orientation and margins of a report, in millimetres.
struct PageSetup {
    QPageSize::PageSizeId paper = QPageSize::Letter;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    MarginsMm margins;

    QSizeF pageSizeMm() const
    {
        const QSizeF portrait = QPageSize(paper).size(QPageSize::Millimeter);
        return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
    }
    double printableWidthMm() const { return pageSizeMm().width() - margins.left - margins.right; }
    double printableHeightMm() const { return pageSizeMm().height() - margins.top - margins.bottom; }

    // The page as a device sees it: the whole sheet, no device margins, so
    // that model coordinates measured from the paper's corner hold.
    QPageLayout pageLayout() const
    {
        return QPageLayout(QPageSize(paper), orientation, QMarginsF(0, 0, 0, 0),
                           QPageLayout::Millimeter);
    }
};

} // namespace zepra::report

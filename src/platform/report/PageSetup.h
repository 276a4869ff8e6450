#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

#include <cmath>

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
    // To the micrometre, the precision layouts are drawn in: the paper's size
    // less two margins would otherwise carry the rounding noise of binary
    // fractions into every width derived from it (266.69999999999993 for
    // the 266.7 mm of a landscape letter page).
    double printableWidthMm() const
    {
        const double width = pageSizeMm().width() - margins.left - margins.right;
        return std::round(width * 1000) / 1000;
    }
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

#pragma once

#include "FormatSettings.h"
#include "PageModel.h"

#include <QDateTime>

#include <vector>

namespace zepra::report {

class Band;
class Pipeline;
class RepeatedValues;
class SumTotals;
class TextMeasurer;

// One band laid out for one row: its items, relative to the band's top left
// corner, and the height it takes.
struct BandImage {
    double height = 0;
    std::vector<DrawItem> items;
};

// What a band reads while it is laid out, besides its own components.
struct LayoutScope {
    Pipeline* pipeline = nullptr; // the report's, for texts without their own
    const FormatSettings* format = nullptr;
    QDateTime printDateTime;
    // 0 in bands whose page is not known yet: a page number there is filled
    // in when the band is placed on a page.
    int pageNumber = 0;
    double bandWidthMm = 0;
    // The line's number within its report's run, from 1, for detail bands.
    int detailLine = 0;
};

// Lays out the visible components of a band, except sub-reports, which the
// runner prints after the band's own content.
class BandLayout {
public:
    BandLayout(TextMeasurer& measurer, const SumTotals& totals, RepeatedValues& repeats);

    BandImage layout(const Band& band, const LayoutScope& scope);

private:
    class Builder;
    TextMeasurer& m_measurer;
    const SumTotals& m_totals;
    RepeatedValues& m_repeats;
};

// Marks a text item whose text is the number of the page it lands on.
inline const QString kPageNumberPlaceholder = QStringLiteral("\x01page");

} // namespace zepra::report

#pragma once

#include "PageModel.h"

#include <QString>

#include <vector>

namespace zepra::report {

class Chart;
struct FormatSettings;
class TextMeasurer;

// The value axis of a chart: from minimum to maximum in steps of a round
// size (1, 2, 2.5 or 5 times a power of ten), zero always among the ticks,
// wide enough for every value given.
struct ValueScale {
    double minimum = 0;
    double maximum = 1;
    double step = 1;

    // At most maxSteps steps covering low..high and zero (one at least, two
    // when the values lie on both sides of zero).
    static ValueScale covering(double low, double high, int maxSteps);

    int steps() const;
    double tick(int index) const { return minimum + index * step; }
    // How far up the axis a value lies: 0 at the minimum, 1 at the maximum.
    double fraction(double value) const { return (value - minimum) / (maximum - minimum); }
};

// Where the items a chart draws come from, as DrawItem::source names them,
// so that a test, or a reader of the page model, can tell them apart:
//   "<chart>/<series>/<category>"  a bar, a series' piece of a stacked bar,
//                                  or the mark on a line's vertex
//   "<chart>/<series>"             a line's segments; the series' legend
//                                  key and name
//   "<chart>#<part>"               the chart's own parts (ChartPart)
struct ChartSource {
    static QString item(const QString& chart, const QString& series, const QString& category)
    {
        return chart + QLatin1Char('/') + series + QLatin1Char('/') + category;
    }
    static QString series(const QString& chart, const QString& series)
    {
        return chart + QLatin1Char('/') + series;
    }
    static QString part(const QString& chart, const char* part)
    {
        return chart + QLatin1Char('#') + QLatin1String(part);
    }
    static constexpr const char* kTitle = "title";
    static constexpr const char* kValueAxis = "axis";      // the value axis's line
    static constexpr const char* kGridline = "grid";       // one per tick but zero
    static constexpr const char* kZeroLine = "zero";       // where the bars stand
    static constexpr const char* kValueLabel = "value";    // a tick's label
    static constexpr const char* kCategoryLabel = "category";
};

// Lays a chart component out as the page's own vector items and texts
// (boxes for bars, lines for axes, gridlines and line series, texts for the
// title, the labels and the legend), in the component's font and inside its
// box, so that every device draws it the same without knowing charts.
//
// From top to bottom the box holds the title (bold, a point larger), the
// plot with the value labels on its left, the category labels and the
// legend. Each category
// has a slot of the plot's width; its bars stand side by side in the middle
// of it (one per series without a stack, one per stack), a line's vertex at
// its centre. Texts that would not fit their room are wrapped within it,
// then cut short with an ellipsis, so that labels never run into each other.
class ChartLayout {
public:
    ChartLayout(TextMeasurer& measurer, const FormatSettings& format);

    // Positions as the component's: millimetres from its band's corner.
    std::vector<DrawItem> layout(const Chart& chart) const;

private:
    TextMeasurer& m_measurer;
    const FormatSettings& m_format;
};

} // namespace zepra::report

#include "ChartLayout.h"

#include "Chart.h"
#include "Components.h"
#include "DisplayFormat.h"
#include "TextMeasurer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>

namespace zepra::report {

namespace {

constexpr double kGapMm = 1.5;          // between the title, plot, labels and legend
constexpr double kLabelGapMm = 1.0;     // between a label and what it names
constexpr double kRightPaddingMm = 1.0; // keeps the last bar off the box's edge
constexpr double kBarShare = 0.7;       // of a category's slot, for its bars
constexpr double kStepSpacingLines = 2.5; // a tick at most every so many text lines
constexpr int kMaxCategoryLines = 2;
constexpr double kLegendSpacingMm = 4.0; // between two entries of a legend row
constexpr double kLineSeriesWeightPt = 1.5;
constexpr double kGridWeightPt = 0.25;
constexpr double kAxisWeightPt = 0.5;
constexpr double kMarkMm = 1.3; // the square on a line's vertex
const QChar kEllipsis(0x2026);

QColor gridColour() { return QColor(205, 205, 205); }

// For series that bring no colour of their own; neighbours stay apart in
// grey print too.
QColor paletteColour(int index)
{
    static const std::array<QColor, 8> palette{
        QColor(31, 86, 150), QColor(230, 133, 36), QColor(80, 150, 70), QColor(190, 50, 50),
        QColor(120, 90, 170), QColor(140, 100, 70), QColor(210, 110, 170), QColor(110, 110, 110)};
    return palette[size_t(index) % palette.size()];
}

QColor colourOf(const ChartSeries& series, int index)
{
    return series.colour.isValid() ? series.colour : paletteColour(index);
}

std::optional<double> valueAt(const ChartSeries& series, qsizetype category)
{
    if (category >= series.values.size() || !series.values[category])
        return std::nullopt;
    return series.values[category]->toDouble();
}

// The bars of a category stand side by side: one slot for each series
// without a stack, one for each stack, in the order the series first
// name them.
struct BarSlots {
    std::vector<int> slotOfSeries; // -1 for a line
    int count = 0;

    explicit BarSlots(const ChartData& data)
    {
        std::map<int, int> slotOfStack;
        for (const ChartSeries& series : data.series) {
            if (series.kind != ChartSeries::Kind::Bars) {
                slotOfSeries.push_back(-1);
            } else if (series.stack < 0) {
                slotOfSeries.push_back(count++);
            } else {
                auto [it, added] = slotOfStack.emplace(series.stack, count);
                if (added)
                    ++count;
                slotOfSeries.push_back(it->second);
            }
        }
    }
};

// Where a bar's piece starts and ends: a stack grows upwards from zero
// with its positive values and downwards with its negative ones, each
// piece on top of (below) the ones before it; a bar of its own stands on
// zero.
class StackTops {
public:
    explicit StackTops(int slots)
        : m_up(size_t(slots), 0.0)
        , m_down(size_t(slots), 0.0)
    {
    }

    std::pair<double, double> place(int slot, bool stacked, double value)
    {
        if (!stacked)
            return {0.0, value};
        double& edge = value >= 0 ? m_up[size_t(slot)] : m_down[size_t(slot)];
        const double from = edge;
        edge += value;
        return {from, edge};
    }

private:
    std::vector<double> m_up;
    std::vector<double> m_down;
};

// The lowest and highest points the chart draws: the ends of every bar
// piece and every vertex of a line.
std::pair<double, double> drawnRange(const ChartData& data, const BarSlots& slots)
{
    double low = 0;
    double high = 0;
    for (qsizetype c = 0; c < data.categories.size(); ++c) {
        StackTops tops(slots.count);
        for (qsizetype s = 0; s < data.series.size(); ++s) {
            const ChartSeries& series = data.series[s];
            const auto value = valueAt(series, c);
            if (!value)
                continue;
            double end = *value;
            if (series.kind == ChartSeries::Kind::Bars)
                end = tops.place(slots.slotOfSeries[size_t(s)], series.stack >= 0, *value).second;
            low = std::min(low, end);
            high = std::max(high, end);
        }
    }
    return {low, high};
}

class ItemList {
public:
    std::vector<DrawItem> items;

    template <class Shape>
    void add(const QString& source, Shape shape)
    {
        items.push_back(DrawItem{source, std::move(shape)});
    }

    void line(const QString& source, QLineF at, double weightPt, const QColor& colour)
    {
        add(source, LineItem{at, weightPt, LineStyle::Solid, colour});
    }

    void box(const QString& source, const QRectF& rect, const QColor& fill)
    {
        add(source, BoxItem{rect, fill, std::nullopt, 0});
    }

    void text(const QString& source, const QRectF& rect, QStringList lines, double lineHeight,
              const FontSpec& font, HAlign alignment)
    {
        add(source, TextItem{rect, std::move(lines), lineHeight, font, Qt::black, alignment, std::nullopt});
    }
};

} // namespace

// ---------------------------------------------------------------- ValueScale

ValueScale ValueScale::covering(double low, double high, int maxSteps)
{
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (!(high > low))
        high = low + 1; // nothing but zero: one step up from it
    // Zero is a tick: a range across it takes a step on either side.
    maxSteps = std::max(low < 0 && high > 0 ? 2 : 1, maxSteps);
    const double raw = (high - low) / maxSteps;
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    constexpr double kSlack = 1e-9;
    // Rounding the ends out to whole steps may add a step at each end: try
    // the next round size until the count fits.
    for (;; magnitude *= 10) {
        for (const double multiple : {1.0, 2.0, 2.5, 5.0}) {
            // 2.5 only where it stays a whole number (25, 250, ...), so that
            // labels without decimals are not rounded off.
            if (multiple == 2.5 && magnitude < 10)
                continue;
            const double step = multiple * magnitude;
            const double minimum = step * std::floor(low / step + kSlack);
            const double maximum = step * std::ceil(high / step - kSlack);
            if ((maximum - minimum) / step <= maxSteps + kSlack)
                return ValueScale{minimum, maximum, step};
        }
    }
}

int ValueScale::steps() const
{
    return int(std::lround((maximum - minimum) / step));
}

// ---------------------------------------------------------------- ChartLayout

namespace {

// The work of laying out one chart.
class ChartBuilder {
public:
    ChartBuilder(TextMeasurer& measurer, const FormatSettings& format, const Chart& chart)
        : m_measurer(measurer)
        , m_format(format)
        , m_chart(chart)
        , m_data(chart.data())
        , m_font(chart.font())
        , m_lineHeight(measurer.lineHeightMm(chart.font()))
        , m_slots(chart.data())
    {
    }

    std::vector<DrawItem> run()
    {
        const QRectF box = m_chart.geometry();
        double top = box.top();
        if (!m_data.title.isEmpty())
            top = title(box) + kGapMm;
        const double legendTop = legend(box);
        const double bottom = legendTop < box.bottom() ? legendTop - kGapMm : box.bottom();

        // The ticks are as many as the plot's height allows; its height is
        // known once the category labels are, which depend on its width,
        // which depends on the widest value label: guess the labels' lines
        // at their most for the count of ticks.
        const double plotTop = top + m_lineHeight / 2; // room for the top label's upper half
        const double guessedHeight = bottom - plotTop - kLabelGapMm - kMaxCategoryLines * m_lineHeight;
        const auto [low, high] = drawnRange(m_data, m_slots);
        const auto [scale, labels] = valueScale(low, high, guessedHeight);
        double labelWidth = 0;
        for (const QString& label : labels)
            labelWidth = std::max(labelWidth, m_measurer.widthMm(label, m_font));

        const double plotLeft = box.left() + labelWidth + kLabelGapMm;
        const double plotWidth = box.right() - kRightPaddingMm - plotLeft;
        const qsizetype categories = m_data.categories.size();
        if (plotWidth <= 0 || categories == 0)
            return finished();
        const double slotWidth = plotWidth / double(categories);
        std::vector<QStringList> categoryLines;
        int deepest = 1;
        for (const QString& category : m_data.categories) {
            categoryLines.push_back(fitLines(category, m_font, slotWidth - kLabelGapMm, kMaxCategoryLines));
            deepest = std::max(deepest, int(categoryLines.back().size()));
        }
        const double plotBottom = bottom - kLabelGapMm - deepest * m_lineHeight;
        if (plotBottom - plotTop <= 0)
            return finished();

        m_plot = QRectF(plotLeft, plotTop, plotWidth, plotBottom - plotTop);
        m_scale = scale;
        m_slotWidth = slotWidth;

        gridlines(box.left(), labelWidth, labels);
        bars();
        axes();
        lines();
        for (qsizetype c = 0; c < categories; ++c) {
            const QStringList& lines = categoryLines[size_t(c)];
            m_out.text(ChartSource::part(m_chart.name(), ChartSource::kCategoryLabel),
                       QRectF(slotLeft(c), plotBottom + kLabelGapMm, slotWidth, lines.size() * m_lineHeight),
                       lines, m_lineHeight, m_font, HAlign::Centre);
        }
        return finished();
    }

private:
    std::vector<DrawItem> finished()
    {
        std::vector<DrawItem> items = std::move(m_out.items);
        std::move(m_legend.items.begin(), m_legend.items.end(), std::back_inserter(items));
        return items;
    }

    // Returns the title's lower edge.
    double title(const QRectF& box)
    {
        FontSpec font = m_font;
        font.bold = true;
        font.pointSize += 1;
        const double lineHeight = m_measurer.lineHeightMm(font);
        const QStringList lines = fitLines(m_data.title, font, box.width(), 2);
        const QRectF rect(box.left(), box.top(), box.width(), lines.size() * lineHeight);
        m_out.text(ChartSource::part(m_chart.name(), ChartSource::kTitle), rect, lines, lineHeight, font,
                   HAlign::Centre);
        return rect.bottom();
    }

    // The series' keys and names in rows across the foot of the box, each
    // row centred; a name too long for a row of its own is cut short.
    // Returns the legend's upper edge (the box's bottom without one).
    double legend(const QRectF& box)
    {
        struct Entry {
            int series;
            QString name;
            double width;
        };
        const double keyWidth = 2 * kMarkMm + kMarkMm; // room for a line's key
        std::vector<std::vector<Entry>> rows;
        double rowWidth = 0;
        for (qsizetype s = 0; s < m_data.series.size(); ++s) {
            const QString name = elided(m_data.series[s].name, box.width() - keyWidth - kLabelGapMm);
            const double width = keyWidth + kLabelGapMm + m_measurer.widthMm(name, m_font);
            if (rows.empty() || rowWidth + kLegendSpacingMm + width > box.width()) {
                rows.emplace_back();
                rowWidth = width;
            } else {
                rowWidth += kLegendSpacingMm + width;
            }
            rows.back().push_back(Entry{int(s), name, width});
        }
        const double top = box.bottom() - rows.size() * m_lineHeight;
        for (size_t r = 0; r < rows.size(); ++r) {
            double width = -kLegendSpacingMm;
            for (const Entry& entry : rows[r])
                width += kLegendSpacingMm + entry.width;
            double x = box.left() + (box.width() - width) / 2;
            const double y = top + r * m_lineHeight;
            const double middle = y + m_lineHeight / 2;
            for (const Entry& entry : rows[r]) {
                const ChartSeries& series = m_data.series[entry.series];
                const QColor colour = colourOf(series, entry.series);
                const QString source = ChartSource::series(m_chart.name(), series.name);
                if (series.kind == ChartSeries::Kind::Line) {
                    m_legend.line(source, QLineF(x, middle, x + keyWidth, middle), kLineSeriesWeightPt, colour);
                    m_legend.box(source, mark(QPointF(x + keyWidth / 2, middle)), colour);
                } else {
                    const double side = 2 * kMarkMm;
                    m_legend.box(source, QRectF(x + (keyWidth - side) / 2, middle - side / 2, side, side), colour);
                }
                const double textLeft = x + keyWidth + kLabelGapMm;
                m_legend.text(source, QRectF(textLeft, y, entry.width - (textLeft - x), m_lineHeight),
                           {entry.name}, m_lineHeight, m_font, HAlign::Left);
                x += entry.width + kLegendSpacingMm;
            }
        }
        return top;
    }

    // The scale and its labels: as many steps as the height allows, fewer
    // while two labels would read the same (a format without decimals over
    // a small range).
    std::pair<ValueScale, QStringList> valueScale(double low, double high, double height) const
    {
        const NumberFormat format(m_data.valueFormat);
        int maxSteps = std::max(1, int(std::floor(height / (kStepSpacingLines * m_lineHeight))));
        for (;; --maxSteps) {
            const ValueScale scale = ValueScale::covering(low, high, maxSteps);
            QStringList labels;
            for (int i = 0; i <= scale.steps(); ++i) {
                const auto tick = Decimal::fromDouble(scale.tick(i));
                labels << format.format(tick.value_or(Decimal()).rounded(10), m_format);
            }
            if (maxSteps == 1 || QStringList(labels).removeDuplicates() == 0)
                return {scale, labels};
        }
    }

    void gridlines(double left, double labelWidth, const QStringList& labels)
    {
        for (int i = 0; i <= m_scale.steps(); ++i) {
            const double value = m_scale.tick(i);
            const double at = y(value);
            if (std::abs(value) > m_scale.step * 1e-6)
                m_out.line(ChartSource::part(m_chart.name(), ChartSource::kGridline),
                           QLineF(m_plot.left(), at, m_plot.right(), at), kGridWeightPt, gridColour());
            m_out.text(ChartSource::part(m_chart.name(), ChartSource::kValueLabel),
                       QRectF(left, at - m_lineHeight / 2, labelWidth, m_lineHeight), {labels[i]},
                       m_lineHeight, m_font, HAlign::Right);
        }
    }

    void bars()
    {
        if (m_slots.count == 0)
            return;
        const double groupWidth = m_slotWidth * kBarShare;
        const double barWidth = groupWidth / m_slots.count;
        for (qsizetype c = 0; c < m_data.categories.size(); ++c) {
            StackTops tops(m_slots.count);
            const double groupLeft = slotLeft(c) + (m_slotWidth - groupWidth) / 2;
            for (qsizetype s = 0; s < m_data.series.size(); ++s) {
                const ChartSeries& series = m_data.series[s];
                const auto value = valueAt(series, c);
                if (series.kind != ChartSeries::Kind::Bars || !value || *value == 0)
                    continue;
                const int slot = m_slots.slotOfSeries[size_t(s)];
                const auto [from, to] = tops.place(slot, series.stack >= 0, *value);
                const double left = groupLeft + slot * barWidth;
                m_out.box(ChartSource::item(m_chart.name(), series.name, m_data.categories[c]),
                          QRectF(QPointF(left, y(std::max(from, to))), QPointF(left + barWidth, y(std::min(from, to)))),
                          colourOf(series, int(s)));
            }
        }
    }

    // Over the bars: the line they stand on, and the value axis.
    void axes()
    {
        const double zero = y(0);
        m_out.line(ChartSource::part(m_chart.name(), ChartSource::kZeroLine),
                   QLineF(m_plot.left(), zero, m_plot.right(), zero), kStandardLineWeightPt, Qt::black);
        m_out.line(ChartSource::part(m_chart.name(), ChartSource::kValueAxis),
                   QLineF(m_plot.left(), m_plot.top(), m_plot.left(), m_plot.bottom()), kAxisWeightPt, Qt::black);
    }

    // Through the centres of the categories; an empty value breaks the line.
    void lines()
    {
        for (qsizetype s = 0; s < m_data.series.size(); ++s) {
            const ChartSeries& series = m_data.series[s];
            if (series.kind != ChartSeries::Kind::Line)
                continue;
            const QColor colour = colourOf(series, int(s));
            std::optional<QPointF> previous;
            std::vector<std::pair<QPointF, qsizetype>> vertices;
            for (qsizetype c = 0; c < m_data.categories.size(); ++c) {
                const auto value = valueAt(series, c);
                if (!value) {
                    previous.reset();
                    continue;
                }
                const QPointF point(slotLeft(c) + m_slotWidth / 2, y(*value));
                if (previous)
                    m_out.line(ChartSource::series(m_chart.name(), series.name), QLineF(*previous, point),
                               kLineSeriesWeightPt, colour);
                previous = point;
                vertices.emplace_back(point, c);
            }
            for (const auto& [point, c] : vertices)
                m_out.box(ChartSource::item(m_chart.name(), series.name, m_data.categories[c]), mark(point), colour);
        }
    }

    double y(double value) const { return m_plot.bottom() - m_scale.fraction(value) * m_plot.height(); }
    double slotLeft(qsizetype category) const { return m_plot.left() + double(category) * m_slotWidth; }

    static QRectF mark(const QPointF& centre)
    {
        return QRectF(centre.x() - kMarkMm / 2, centre.y() - kMarkMm / 2, kMarkMm, kMarkMm);
    }

    // The text cut short with an ellipsis where it is wider than the room.
    QString elided(const QString& text, double width) const
    {
        if (m_measurer.widthMm(text, m_font) <= width)
            return text;
        QString shortened = text;
        while (!shortened.isEmpty() && m_measurer.widthMm(shortened + kEllipsis, m_font) > width)
            shortened.chop(1);
        return shortened.trimmed() + kEllipsis;
    }

    // At most maxLines lines within the width; what does not fit ends the
    // last one, cut short.
    QStringList fitLines(const QString& text, const FontSpec& font, double width, int maxLines) const
    {
        QStringList lines = m_measurer.wrap(text, font, std::max(width, 0.1));
        if (lines.size() <= maxLines)
            return lines;
        const QString rest = lines.mid(maxLines - 1).join(QLatin1Char(' '));
        lines = lines.mid(0, maxLines - 1);
        QString last = rest;
        while (!last.isEmpty() && m_measurer.widthMm(last + kEllipsis, font) > width)
            last.chop(1);
        lines << last.trimmed() + kEllipsis;
        return lines;
    }

    TextMeasurer& m_measurer;
    const FormatSettings& m_format;
    const Chart& m_chart;
    const ChartData& m_data;
    const FontSpec m_font;
    const double m_lineHeight;
    const BarSlots m_slots;
    ItemList m_out;
    ItemList m_legend; // measured first, drawn last
    QRectF m_plot;
    ValueScale m_scale;
    double m_slotWidth = 0;
};

} // namespace

ChartLayout::ChartLayout(TextMeasurer& measurer, const FormatSettings& format)
    : m_measurer(measurer)
    , m_format(format)
{
}

std::vector<DrawItem> ChartLayout::layout(const Chart& chart) const
{
    return ChartBuilder(m_measurer, m_format, chart).run();
}

} // namespace zepra::report

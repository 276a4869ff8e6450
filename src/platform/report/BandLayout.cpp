/*
 * Turns one band into drawable items for the row it prints: layout() runs a Builder visitor over
 * the band's visible components, which collects an item for each one that shows something and
 * tracks the lowest edge any of them reaches. Data values come from the component's own pipeline
 * or else the scope's, sums from the totals, and repeat suppression from the repeated-values
 * record shared by reference. The band's height then follows that lowest edge when it grows, and
 * even detail lines get a fill box placed beneath everything else.
 */
#include "BandLayout.h"

#include "Band.h"
#include "ChartLayout.h"
#include "Pipeline.h"
#include "Report.h"
#include "RunState.h"
#include "TextMeasurer.h"
#include "Units.h"

#include <algorithm>
#include <cmath>

namespace zepra::report {

// Visits the components of one band; collects their items and the lowest
// edge they reach.
class BandLayout::Builder final : public ComponentVisitor {
public:
    Builder(BandLayout& owner, const LayoutScope& scope)
        : m_owner(owner)
        , m_scope(scope)
    {
    }

    std::vector<DrawItem> items;
    // Lowest edge reached so far, in band millimetres; an empty band leaves it at 0.
    double bottom = 0;

    void visit(const Label& label) override { addText(label, label.caption()); }

    void visit(const DBText& text) override
    {
        Pipeline* pipeline = text.pipeline() ? text.pipeline() : m_scope.pipeline;
        const QVariant value = pipeline ? pipeline->value(text.dataField()) : QVariant();
        // Hidden values still go through addText with empty text, so the box's bottom counts
        // toward the band height and a background still draws.
        const bool hidden = (text.suppressRepeatedValues()
                             && m_owner.m_repeats.repeats(text, comparisonKey(value)))
                            || (text.blankWhenZero() && isZero(value));
        if (hidden)
            return addText(text, QString());
        // addText may push nothing (empty text with no background), so the drill key goes only
        // onto an item this call really added.
        const std::size_t before = items.size();
        addText(text, text.displayFormat().format(value, *m_scope.format));
        if (items.size() > before && text.drillTarget())
            items.back().drill = drillKey(*text.drillTarget(), pipeline, value);
    }

    void visit(const DBCalc& calc) override
    {
        // Blank-when-zero tests the exact decimal sum, not its formatted text.
        const Decimal sum = m_owner.m_totals.value(calc);
        if (calc.blankWhenZero() && sum.isZero())
            return addText(calc, QString());
        addText(calc, calc.displayFormat().format(QVariant::fromValue(sum), *m_scope.format));
    }

    void visit(const SystemVariable& variable) override
    {
        switch (variable.variable()) {
        case SystemVariable::Kind::PageNumber:
            // A page number not yet known (0 or less) prints a placeholder, which addText exempts
            // from auto-sizing.
            addText(variable, m_scope.pageNumber > 0 ? QString::number(m_scope.pageNumber)
                                                     : kPageNumberPlaceholder);
            return;
        case SystemVariable::Kind::PrintDateTime:
            addText(variable,
                    DateTimeFormat(variable.displayFormat()).format(m_scope.printDateTime, *m_scope.format));
            return;
        }
    }

    void visit(const Line& line) override
    {
        // The stroke sits half its weight in from the box edge so it stays inside the box: a 1 pt
        // horizontal line with top 10 mm lies at y = 10 + 0.176 mm.
        const double half = mmFromPoints(line.weightPt()) / 2;
        const QRectF box = line.geometry();
        LineItem item{line.orientation() == Line::Orientation::Horizontal
                          ? QLineF(box.left(), box.top() + half, box.right(), box.top() + half)
                          : QLineF(box.left() + half, box.top(), box.left() + half, box.bottom()),
                      line.weightPt(), line.style(), line.colour()};
        add(line, std::move(item), box.bottom());
    }

    void visit(const Shape& shape) override
    {
        add(shape, BoxItem{shape.geometry(), shape.fill(), shape.outline(), shape.outlineWeightPt()},
            shape.geometry().bottom());
    }

    void visit(const Image& image) override
    {
        if (image.picture().isNull())
            return;
        add(image,
            ImageItem{image.geometry(), image.picture(), image.stretch(), image.keepAspectRatio(), image.centre()},
            image.geometry().bottom());
    }

    void visit(const CheckBox& box) override
    {
        add(box, CheckBoxItem{box.geometry(), box.isChecked(), box.colour()}, box.geometry().bottom());
    }

    // Sub-reports add no items to the band.
    void visit(const SubReport&) override {}
    void visit(const Chart& chart) override
    {
        for (DrawItem& item : ChartLayout(m_owner.m_measurer, *m_scope.format).layout(chart))
            items.push_back(std::move(item));
        // The chart's geometry, not its items, sets the band bottom.
        bottom = std::max(bottom, chart.geometry().bottom());
    }

private:
    static DrillKey drillKey(const DrillTarget& target, Pipeline* pipeline, const QVariant& printed)
    {
        // Line fields are read from the same pipeline as the printed value; with no pipeline they
        // are left as empty QVariants.
        DrillKey key{target.figure, {}, printed};
        for (const QString& field : target.lineFields)
            key.line.insert(field, pipeline ? pipeline->value(field) : QVariant());
        return key;
    }

    static bool isZero(const QVariant& value)
    {
        const auto number = toDecimal(value);
        return number && number->isZero();
    }

    template <class Shape>
    void add(const Component& c, Shape shape, double itemBottom)
    {
        items.push_back(DrawItem{c.name(), std::move(shape)});
        bottom = std::max(bottom, itemBottom);
    }

    void addText(const TextComponent& c, const QString& text)
    {
        TextMeasurer& measurer = m_owner.m_measurer;
        QRectF rect = c.geometry();
        // Only single-line text is auto-sized: the width becomes the measured text width, anchored
        // by alignment; a right-aligned box spanning 50–80 mm holding 12 mm of text becomes 68–80
        // mm.
        if (c.autoSize() && !c.wordWrap() && text != kPageNumberPlaceholder) {
            const double width = measurer.widthMm(text, c.font());
            switch (c.alignment()) {
            case HAlign::Left:
                rect.setWidth(width);
                break;
            case HAlign::Right:
                rect.setLeft(rect.right() - width);
                break;
            case HAlign::Centre:
                rect = QRectF(rect.center().x() - width / 2, rect.top(), width, rect.height());
                break;
            }
        }
        const double lineHeight = measurer.lineHeightMm(c.font());
        QStringList lines{text};
        if (c.wordWrap()) {
            lines = measurer.wrap(text, c.font(), rect.width());
            // Wrapped text either stretches the box to hold every line or keeps the box and drops
            // the lines that do not fit.
            if (c.stretch()) {
                rect.setHeight(std::max(rect.height(), lines.size() * lineHeight));
            } else {
                // At least one line; the 1e-6 keeps a box exactly three lines high from losing one
                // to rounding. A 10 mm box at 4.2 mm per line keeps 2 lines.
                const auto fit = std::max<qsizetype>(1, qsizetype(std::floor(rect.height() / lineHeight + 1e-6)));
                lines = lines.mid(0, fit);
            }
        }
        if (text.isEmpty() && !c.background()) {
            bottom = std::max(bottom, rect.bottom()); // nothing to see; the box still counts
            return;
        }
        add(c,
            TextItem{rect, lines, lineHeight, c.font(), c.textColour(), c.alignment(), c.background()},
            rect.bottom());
    }

    BandLayout& m_owner;
    const LayoutScope& m_scope;
};

BandLayout::BandLayout(TextMeasurer& measurer, const SumTotals& totals, RepeatedValues& repeats)
    : m_measurer(measurer)
    , m_totals(totals)
    , m_repeats(repeats)
{
}

BandImage BandLayout::layout(const Band& band, const LayoutScope& scope)
{
    Builder builder(*this, scope);
    for (const auto& component : band.components()) {
        if (component->isVisible())
            component->accept(builder);
    }
    BandImage image;
    // A fixed band keeps its height even when content reaches below it.
    image.height = band.growsWithContent() ? std::max(band.height(), builder.bottom) : band.height();
    image.items = std::move(builder.items);
    // Only positive even detail lines get the fill; it is inserted first so it draws under every
    // other item, across the full band width at the final height.
    if (band.alternateFill() && scope.detailLine > 0 && scope.detailLine % 2 == 0) {
        image.items.insert(image.items.begin(),
                           DrawItem{QString(), BoxItem{QRectF(0, 0, scope.bandWidthMm, image.height),
                                                       band.alternateFill(), std::nullopt, 0}});
    }
    return image;
}

} // namespace zepra::report

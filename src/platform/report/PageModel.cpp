/*
 * Implements the page model's queries and its text dump. A DrawItem's shape is a variant, so
 * bounds, translation and dumping each visit it with one case per kind. Lines are handled apart
 * from the other kinds, since they have two endpoints instead of a rectangle. Pages can be
 * searched by component name or by point for a drillable figure, or read as texts in reading
 * order. The dump writes one header line per page and one indented line per item, every length in
 * millimetres to two decimals.
 */
#include "PageModel.h"
#include "Overloaded.h"

#include <algorithm>

namespace zepra::report {

namespace {

QString mm(double v)
{
    // Fixed notation with two decimals, so 12.5 prints as "12.50" and equal layouts dump equal
    // text.
    return QString::number(v, 'f', 2);
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("@(%1,%2 %3x%4)").arg(mm(r.left()), mm(r.top()), mm(r.width()), mm(r.height()));
}

QString colourText(const std::optional<QColor>& c)
{
    // A missing colour reads "none", which no colour name can be.
    return c ? c->name() : QStringLiteral("none");
}

QString alignText(HAlign a)
{
    switch (a) {
    case HAlign::Left:
        return QStringLiteral("left");
    case HAlign::Right:
        return QStringLiteral("right");
    case HAlign::Centre:
        return QStringLiteral("centre");
    }
    return {};
}

QString styleText(LineStyle s)
{
    switch (s) {
    case LineStyle::Solid:
        return QStringLiteral("solid");
    case LineStyle::Dotted:
        return QStringLiteral("dotted");
    case LineStyle::Dashed:
        return QStringLiteral("dashed");
    }
    return {};
}

QString fontText(const FontSpec& f)
{
    QString t = f.family + QLatin1Char(' ') + QString::number(f.pointSize);
    if (f.bold)
        t += QStringLiteral(" bold");
    if (f.italic)
        t += QStringLiteral(" italic");
    if (f.underline)
        t += QStringLiteral(" underline");
    return t;
}

QString itemText(const DrawItem& item)
{
    // An item with no source, such as the engine's own fill, shows "-" so that the fields of its
    // line stay in place.
    const QString source = item.source.isEmpty() ? QStringLiteral("-") : item.source;
    return std::visit(
        Overloaded{
            [&](const TextItem& t) {
                QString line = QStringLiteral("text %1 %2 %3 %4 %5")
                                   .arg(source, rectText(t.rect), fontText(t.font), alignText(t.alignment),
                                        t.colour.name());
                if (t.background)
                    line += QStringLiteral(" on ") + t.background->name();
                // Line breaks are written as the two characters \n, so each item stays on one line
                // of the dump.
                return line + QStringLiteral(" \"") + t.lines.join(QStringLiteral("\\n")) + QLatin1Char('"');
            },
            [&](const LineItem& l) {
                return QStringLiteral("line %1 (%2,%3)-(%4,%5) %6pt %7 %8")
                    .arg(source, mm(l.line.x1()), mm(l.line.y1()), mm(l.line.x2()), mm(l.line.y2()),
                         QString::number(l.weightPt), styleText(l.style), l.colour.name());
            },
            [&](const BoxItem& b) {
                return QStringLiteral("box %1 %2 fill %3 outline %4")
                    .arg(source, rectText(b.rect), colourText(b.fill), colourText(b.outline));
            },
            [&](const ImageItem& i) {
                return QStringLiteral("image %1 %2 %3x%4px")
                    .arg(source, rectText(i.rect))
                    .arg(i.image.width())
                    .arg(i.image.height());
            },
            [&](const CheckBoxItem& c) {
                return QStringLiteral("check %1 %2 %3")
                    .arg(source, rectText(c.rect), c.checked ? QStringLiteral("checked") : QStringLiteral("unchecked"));
            },
        },
        item.shape);
}

} // namespace

QRectF DrawItem::bounds() const
{
    // A line's bounds are the rectangle spanned by its endpoints, normalized so that a line drawn
    // right to left or upwards still has a positive width and height.
    return std::visit(Overloaded{
                          [](const LineItem& l) { return QRectF(l.line.p1(), l.line.p2()).normalized(); },
                          [](const auto& other) { return other.rect; },
                      },
                      shape);
}

void DrawItem::translate(double dx, double dy)
{
    // Moves a line's endpoints or any other item's rectangle; each kind keeps its position in one
    // of these.
    std::visit(Overloaded{
                   [&](LineItem& l) { l.line.translate(dx, dy); },
                   [&](auto& other) { other.rect.translate(dx, dy); },
               },
               shape);
}

QString DrawItem::text() const
{
    const TextItem* t = asText();
    return t ? t->lines.join(QLatin1Char('\n')) : QString();
}

const DrawItem* Page::figureAt(const QPointF& pointMm) const
{
    // Later items are drawn over earlier ones.
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const DrawItem& i) {
        // Searching from the end returns the last-drawn match, and only items carrying a drill key
        // are considered.
        return i.drill && i.bounds().contains(pointMm);
    });
    return hit == items.rend() ? nullptr : &*hit;
}

const DrawItem* Page::find(const QString& source) const
{
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const DrawItem& i) { return i.source == source; });
    // The first match in drawing order; findAll returns every match in that same order.
    return it == items.end() ? nullptr : &*it;
}

std::vector<const DrawItem*> Page::findAll(const QString& source) const
{
    std::vector<const DrawItem*> found;
    for (const DrawItem& i : items) {
        if (i.source == source)
            found.push_back(&i);
    }
    return found;
}

QStringList Page::texts() const
{
    std::vector<const DrawItem*> texts;
    for (const DrawItem& i : items) {
        if (i.asText())
            texts.push_back(&i);
    }
    // A stable sort, so texts at the same position keep their drawing order.
    std::stable_sort(texts.begin(), texts.end(), [](const DrawItem* a, const DrawItem* b) {
        const QRectF ra = a->bounds();
        const QRectF rb = b->bounds();
        // Tops within 0.01 mm count as one row, which is then ordered left to right. Texts at tops
        // 10.000 and 10.005 mm with lefts 50 and 20 come out with the one at 20 first.
        if (qAbs(ra.top() - rb.top()) > 0.01)
            return ra.top() < rb.top();
        return ra.left() < rb.left();
    });
    QStringList out;
    for (const DrawItem* i : texts)
        out.append(i->text());
    return out;
}

QString dumpPage(const Page& page)
{
    // The header gives the page number and size, e.g. "page 1 215.90x279.40" for a letter page.
    QString out = QStringLiteral("page %1 %2x%3\n")
                      .arg(page.number)
                      .arg(mm(page.sizeMm.width()), mm(page.sizeMm.height()));
    for (const DrawItem& item : page.items)
        out += QStringLiteral("  ") + itemText(item) + QLatin1Char('\n');
    return out;
}

QString PageModel::dump() const
{
    QString out;
    for (const Page& p : pages)
        out += dumpPage(p);
    return out;
}

} // namespace zepra::report

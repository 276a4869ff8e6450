/*
 * Paints a page model onto any Qt paint device and fits pages to other paper. paintPage visits
 * each item in drawing order and hands it to the painter function for its kind. Millimetres are
 * converted to device pixels with a DeviceScale taken from the device's logical resolution, and
 * the painter's font is reused between texts while it stays the same. The painter's state is saved
 * and restored around the whole page. The layout helpers give a printer the page's own size and
 * orientation, or another paper together with a transformation that shrinks the page and centres
 * it there.
 */
#include "PagePainter.h"

#include "Overloaded.h"
#include "Units.h"

#include <QPageSize>
#include <QPainter>
#include <QPaintDevice>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <optional>

namespace zepra::report {

namespace {

// Millimetres to the device's pixels.
class DeviceScale {
public:
    // The scale is kept per axis because a device may have different horizontal and vertical
    // resolutions; at 96 dpi, one millimetre is 96 / 25.4 ≈ 3.78 pixels.
    explicit DeviceScale(const QPaintDevice& device)
        : m_x(device.logicalDpiX() / kMmPerInch)
        , m_y(device.logicalDpiY() / kMmPerInch)
    {
    }
    QPointF point(const QPointF& mm) const { return {mm.x() * m_x, mm.y() * m_y}; }
    QRectF rect(const QRectF& mm) const { return {point(mm.topLeft()), point(mm.bottomRight())}; }
    double points(double pt) const { return mmFromPoints(pt) * m_x; }
    double x() const { return m_x; }

private:
    double m_x;
    double m_y;
};

// The painter's font, set only when a text asks for another one: making a
// QFont for every text of a page costs more than drawing the text.
class FontSwitch {
public:
    void use(QPainter& p, const FontSpec& font)
    {
        // The whole spec is compared, so a change of size or style also sets a new font.
        if (m_current && *m_current == font)
            return;
        p.setFont(font.toQFont());
        m_current = font;
    }

private:
    std::optional<FontSpec> m_current;
};

Qt::Alignment qtAlignment(HAlign a)
{
    switch (a) {
    case HAlign::Left:
        return Qt::AlignLeft;
    case HAlign::Right:
        return Qt::AlignRight;
    case HAlign::Centre:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

Qt::PenStyle qtPenStyle(LineStyle s)
{
    switch (s) {
    case LineStyle::Solid:
        return Qt::SolidLine;
    case LineStyle::Dotted:
        return Qt::DotLine;
    case LineStyle::Dashed:
        return Qt::DashLine;
    }
    return Qt::SolidLine;
}

void paintText(QPainter& p, const DeviceScale& s, FontSwitch& fonts, const TextItem& t)
{
    if (t.background)
        p.fillRect(s.rect(t.rect), *t.background);
    p.setPen(t.colour);
    fonts.use(p, t.font);
    // Each line is drawn alone in its own box, so Qt neither wraps nor clips it; the text was
    // broken into lines before it got here.
    const int flags = int(qtAlignment(t.alignment)) | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine;
    for (qsizetype i = 0; i < t.lines.size(); ++i) {
        // Line i starts i line heights below the top: with 3.704 mm lines, the third is drawn
        // 7.408 mm down.
        const QRectF line(t.rect.left(), t.rect.top() + i * t.lineHeightMm, t.rect.width(), t.lineHeightMm);
        p.drawText(s.rect(line), flags, t.lines[i]);
    }
}

void paintLine(QPainter& p, const DeviceScale& s, const LineItem& l)
{
    QPen pen(l.colour, s.points(l.weightPt), qtPenStyle(l.style), Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QLineF(s.point(l.line.p1()), s.point(l.line.p2())));
}

void paintBox(QPainter& p, const DeviceScale& s, const BoxItem& b)
{
    const QRectF r = s.rect(b.rect);
    if (b.fill)
        p.fillRect(r, *b.fill);
    if (b.outline) {
        const double w = s.points(b.outlineWeightPt);
        p.setPen(QPen(*b.outline, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // The outline is inset by half its pen width, so the stroke lies inside the box rather
        // than straddling its edge.
        p.drawRect(r.adjusted(w / 2, w / 2, -w / 2, -w / 2));
    }
}

void paintImage(QPainter& p, const DeviceScale& s, const ImageItem& i)
{
    const QRectF box = s.rect(i.rect);
    QSizeF size = box.size();
    if (!i.stretch) {
        // The picture's own size, from its resolution (96 dpi when it has none).
        const double dpmX = i.image.dotsPerMeterX() > 0 ? i.image.dotsPerMeterX() : 96 / 0.0254;
        const double dpmY = i.image.dotsPerMeterY() > 0 ? i.image.dotsPerMeterY() : 96 / 0.0254;
        size = QSizeF(i.image.width() / dpmX * 1000 * s.x(), i.image.height() / dpmY * 1000 * s.x());
    } else if (i.keepAspectRatio) {
        size = QSizeF(i.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    }
    QRectF target(box.topLeft(), size);
    if (i.centre)
        target.moveCenter(box.center());
    p.save();
    // Clipping keeps an unstretched or centred image that is larger than its box from spilling
    // outside it.
    p.setClipRect(box);
    p.drawImage(target, i.image);
    p.restore();
}

void paintCheckBox(QPainter& p, const DeviceScale& s, const CheckBoxItem& c)
{
    const QRectF box = s.rect(c.rect);
    // The square takes the box's shorter side, sits at the box's left edge and is centred
    // vertically.
    const double side = std::min(box.width(), box.height());
    const QRectF square(box.left(), box.top() + (box.height() - side) / 2, side, side);
    const double w = std::max(1.0, s.points(kStandardLineWeightPt));
    p.setPen(QPen(c.colour, w));
    p.setBrush(Qt::NoBrush);
    p.drawRect(square.adjusted(w / 2, w / 2, -w / 2, -w / 2));
    if (c.checked) {
        p.setPen(QPen(c.colour, w * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPolygonF tick{{square.left() + side * 0.2, square.top() + side * 0.55},
                             {square.left() + side * 0.42, square.top() + side * 0.77},
                             {square.left() + side * 0.8, square.top() + side * 0.25}};
        p.drawPolyline(tick);
    }
}

} // namespace

void paintPage(const Page& page, QPainter& painter)
{
    // A painter with no device has no resolution to scale by, so nothing is drawn.
    if (!painter.device())
        return;
    const DeviceScale scale(*painter.device());
    FontSwitch fonts;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const DrawItem& item : page.items) {
        std::visit(Overloaded{
                       [&](const TextItem& t) { paintText(painter, scale, fonts, t); },
                       [&](const LineItem& l) { paintLine(painter, scale, l); },
                       [&](const BoxItem& b) { paintBox(painter, scale, b); },
                       [&](const ImageItem& i) { paintImage(painter, scale, i); },
                       [&](const CheckBoxItem& c) { paintCheckBox(painter, scale, c); },
                   },
                   item.shape);
    }
    painter.restore();
}

QPageLayout pageLayoutFor(const Page& page)
{
    // A page wider than it is tall is landscape; its size is given to QPageSize in portrait, and
    // the orientation turns it back.
    const bool landscape = page.sizeMm.width() > page.sizeMm.height();
    const QSizeF portrait = landscape ? page.sizeMm.transposed() : page.sizeMm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

namespace {

bool isLandscape(const Page& page)
{
    return page.sizeMm.width() > page.sizeMm.height();
}

// The paper's size in millimetres, turned as the page is.
QSizeF paperSizeMm(const Page& page, const QPageSize& paper)
{
    const QSizeF portrait = paper.size(QPageSize::Millimeter);
    return isLandscape(page) ? portrait.transposed() : portrait;
}

} // namespace

QPageLayout pageLayoutOn(const Page& page, const QPageSize& paper)
{
    return QPageLayout(paper, isLandscape(page) ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QTransform fitOnPaper(const Page& page, const QPageSize& paper, const QPaintDevice& device)
{
    const QSizeF sheet = paperSizeMm(page, paper);
    // A page with no area gives the identity transform instead of dividing by zero.
    if (page.sizeMm.isEmpty())
        return {};
    // The scale is capped at 1, so a page only shrinks: a letter page of 215.9 × 279.4 mm on A4
    // paper of 210 × 297 mm takes 210 / 215.9 ≈ 0.973.
    const double scale = std::min({1.0, sheet.width() / page.sizeMm.width(), sheet.height() / page.sizeMm.height()});
    const DeviceScale pixels(device);
    // The leftover sheet is split evenly on both sides; in the letter-on-A4 case that is 0 across
    // and about (297 − 271.8) / 2 ≈ 12.6 mm down. The translation is applied after the scale, so
    // the offset is in unscaled device pixels.
    const QPointF offset = pixels.point({(sheet.width() - page.sizeMm.width() * scale) / 2,
                                         (sheet.height() - page.sizeMm.height() * scale) / 2});
    return QTransform::fromTranslate(offset.x(), offset.y()).scale(scale, scale);
}

} // namespace zepra::report

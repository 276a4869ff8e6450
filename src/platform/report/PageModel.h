#pragma once

#include "DrillKey.h"
#include "Style.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace zepra::report {

// The device-independent result of laying a report out: pages of drawn
// items, positions and sizes in millimetres from the paper's top left
// corner. Painting it is the only thing a device does.

// Text already broken into lines, each drawn lineHeightMm below the one
// before, aligned within the rectangle's width.
struct TextItem {
    QRectF rect;
    QStringList lines;
    double lineHeightMm = 0;
    FontSpec font;
    QColor colour = Qt::black;
    HAlign alignment = HAlign::Left;
    std::optional<QColor> background;
};

struct LineItem {
    QLineF line;
    double weightPt = kStandardLineWeightPt;
    LineStyle style = LineStyle::Solid;
    QColor colour = Qt::black;
};

struct BoxItem {
    QRectF rect;
    std::optional<QColor> fill;
    std::optional<QColor> outline;
    double outlineWeightPt = kStandardLineWeightPt;
};

struct ImageItem {
    QRectF rect;
    QImage image;
    bool stretch = true;
    bool keepAspectRatio = false;
    bool centre = true;
};

struct CheckBoxItem {
    QRectF rect;
    bool checked = false;
    QColor colour = Qt::black;
};

struct DrawItem {
    // The component that drew it (empty for the engine's own, such as the
    // alternating fill behind a detail line).
    QString source;
    std::variant<TextItem, LineItem, BoxItem, ImageItem, CheckBoxItem> shape;
    // The figure a text shows, when a viewer may open the rows behind it.
    std::optional<DrillKey> drill{};

    QRectF bounds() const;
    void translate(double dxMm, double dyMm);
    // The lines of a text joined by "\n"; empty for other items.
    QString text() const;
    const TextItem* asText() const { return std::get_if<TextItem>(&shape); }
};

struct Page {
    int number = 0; // from 1
    QSizeF sizeMm;
    std::vector<DrawItem> items;

    // The first item drawn by the named component, or null.
    const DrawItem* find(const QString& source) const;
    std::vector<const DrawItem*> findAll(const QString& source) const;
    // The texts of the page top to bottom, left to right.
    QStringList texts() const;
    // The topmost item at a point (millimetres) that shows a figure a viewer
    // may open, or null.
    const DrawItem* figureAt(const QPointF& pointMm) const;
};

struct PageModel {
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // One line per item, numbers rounded to hundredths of a millimetre, so
    // that a change of layout reads as a diff.
    QString dump() const;
};

QString dumpPage(const Page& page);

} // namespace zepra::report

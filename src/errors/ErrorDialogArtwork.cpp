#include "ErrorDialogArtwork.h"

#include "platform/widgets/Navy.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zepra::errors::artwork {

QPixmap background(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);

    // The band: a pale wash of the navy, fading downwards, closed by a thin
    // navy rule on its right.
    QLinearGradient wash(0, 0, 0, size.height());
    wash.setColorAt(0.0, QColor(0xDC, 0xE2, 0xF2));
    wash.setColorAt(1.0, QColor(0xF3, 0xF5, 0xFB));
    painter.fillRect(QRect(0, 0, kBandWidth, size.height()), wash);
    painter.fillRect(QRect(kBandWidth, 0, 1, size.height()), QColor(0xB4, 0xBE, 0xDC));

    // The frame, inside the picture's edge so nothing of it is cut off; a
    // lighter line inside it softens the step to white.
    const QRect outer(QPoint(0, 0), size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(widgets::kNavy);
    QPainterPath frame;
    frame.addRect(outer);
    frame.addRect(outer.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth));
    painter.drawPath(frame);
    painter.setPen(QColor(0x8C, 0x96, 0xC8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outer.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth - 1, -kFrameWidth - 1));
    return picture;
}

QPixmap icon(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // Units of the picture's width, so the drawing keeps its proportions at
    // any size.
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal margin = w * 0.06;
    const QRectF box(margin, margin + (h - w) / 2, w - 2 * margin, w - 2 * margin);

    QPainterPath triangle;
    triangle.moveTo(box.center().x(), box.top());
    triangle.lineTo(box.right(), box.bottom());
    triangle.lineTo(box.left(), box.bottom());
    triangle.closeSubpath();
    QPen edge(widgets::kNavy, w * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(edge);
    painter.setBrush(widgets::kNavy);
    painter.drawPath(triangle);

    // The exclamation mark: a tapering stroke and a dot, in white.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const qreal cx = box.center().x();
    const qreal top = box.top() + box.height() * 0.32;
    const qreal bottom = box.top() + box.height() * 0.70;
    QPainterPath stroke;
    stroke.moveTo(cx - w * 0.055, top);
    stroke.lineTo(cx + w * 0.055, top);
    stroke.lineTo(cx + w * 0.03, bottom);
    stroke.lineTo(cx - w * 0.03, bottom);
    stroke.closeSubpath();
    painter.drawPath(stroke);
    const qreal dot = w * 0.075;
    painter.drawEllipse(QPointF(cx, box.top() + box.height() * 0.83), dot, dot);
    return picture;
}

} // namespace zepra::errors::artwork

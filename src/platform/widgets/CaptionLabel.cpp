#include "CaptionLabel.h"

#include <QEvent>

#include <algorithm>

namespace zepra::widgets {

CaptionLabel::CaptionLabel(const QString& name, const QString& caption, const QRect& designedBox,
                           QWidget* parent)
    : QLabel(caption, parent)
    , m_designedBox(designedBox)
{
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fitToText();
}

void CaptionLabel::setCaption(const QString& caption)
{
    setText(caption);
    fitToText();
}

void CaptionLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The window's or the application's font reaches the label later than
    // its construction, and a style brings its own margins.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitToText();
}

void CaptionLabel::fitToText()
{
    // The designs were measured for a narrower font than the one the machine
    // may substitute: keep the right edge, so the caption still ends where
    // its control begins.
    const QSize needed = sizeHint();
    QRect box = m_designedBox;
    box.setLeft(std::min(m_designedBox.left(), m_designedBox.right() + 1 - needed.width()));
    if (const int taller = needed.height() - m_designedBox.height(); taller > 0)
        box.adjust(0, -taller / 2, 0, taller - taller / 2);
    setGeometry(box);
}

} // namespace zepra::widgets

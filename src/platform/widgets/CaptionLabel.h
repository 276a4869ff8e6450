#pragma once

#include <QLabel>
#include <QRect>

namespace zepra::widgets {

// The caption in front of a control, placed in a window without a layout.
// It is right-aligned and its right edge stays where the window's design put
// it; when the font needs more room than the designed box, the box grows to
// the left (and, centred, in height) so the whole text shows. It never
// shrinks below the designed box.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    CaptionLabel(const QString& name, const QString& caption, const QRect& designedBox,
                 QWidget* parent);

    // Changes the caption and fits the box to it.
    void setCaption(const QString& caption);

    const QRect& designedBox() const { return m_designedBox; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitToText();

    QRect m_designedBox;
};

} // namespace zepra::widgets

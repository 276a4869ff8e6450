#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace zepra::widgets {

// The ERP's navy: toolbar captions, the preview's panel captions, the error
// dialog's frame, icon and texts.
inline const QColor kNavy{0x00, 0x00, 0x80};

// Draws the widget's text in navy: role is WindowText for a label,
// ButtonText for a button. A disabled widget keeps the style's greyed text,
// so that it does not look like one that can be used.
inline void setNavyText(QWidget* widget, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, kNavy);
    widget->setPalette(palette);
}

} // namespace zepra::widgets

/*
 * Takes the widest item text in the box's font and lets the style size a combo box around it,
 * adding its frame, arrow and margins; an empty box gets the frame alone.
 */
#include "ComboBoxWidth.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace zepra::widgets {

int widthShowingEveryItem(const QComboBox& box)
{
    const QFontMetrics metrics(box.font());
    int widest = 0;
    for (int i = 0; i < box.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(box.itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    return box.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), &box).width();
}

} // namespace zepra::widgets

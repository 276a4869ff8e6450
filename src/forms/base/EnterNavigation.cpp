/*
 * Decides what Enter does in a window with key preview, and as a side effect advances a data
 * grid's selected column.
 */
#include "EnterNavigation.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridView.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace zepra::forms {

bool enterMovesFocus(QWidget* activeControl, GridViewEnter gridViews)
{
    if (auto* grid = qobject_cast<widgets::DataGrid*>(activeControl)) {
        // With fieldCount 4, indexes 0, 1 and 2 step to the next column and 3 wraps back to 0.
        grid->setSelectedIndex(grid->selectedIndex() < grid->fieldCount() - 1 ? grid->selectedIndex() + 1
                                                                                : 0);
        return false;
    }
    if (qobject_cast<QPlainTextEdit*>(activeControl) || qobject_cast<QTextEdit*>(activeControl))
        return false;
    if (gridViews == GridViewEnter::BelongsToGrid && qobject_cast<widgets::GridView*>(activeControl))
        return false;
    return true;
}

} // namespace zepra::forms

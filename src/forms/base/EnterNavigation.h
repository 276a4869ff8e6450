#pragma once

class QWidget;

namespace zepra::forms {

// Whether Enter in the library's editing grid views belongs to the grid
// (single windows) or moves on like in any other control (report windows).
enum class GridViewEnter { BelongsToGrid, MovesFocus };

// Enter in a window with key preview: in most controls it means "next
// field", and the window consumes it and moves the focus on (returns true).
// A memo keeps it for its line break. A data grid steps its selected column
// to the right, from the last back to the first, and receives the Enter as
// well (returns false).
bool enterMovesFocus(QWidget* activeControl, GridViewEnter gridViews);

} // namespace zepra::forms

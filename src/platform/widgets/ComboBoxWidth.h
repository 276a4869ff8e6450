#pragma once

class QComboBox;

namespace zepra::widgets {

// The width at which a list box shows each of its items whole, in its own
// font: the widest text with the style's frame, margins and arrow around it.
int widthShowingEveryItem(const QComboBox& box);

} // namespace zepra::widgets

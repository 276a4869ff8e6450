#pragma once

#include <QPixmap>
#include <QSize>

namespace zepra::errors {

// The error dialog's own pictures, drawn here rather than taken from the
// desktop theme, so that the dialog looks the same on every machine: it has
// no title bar, and only its artwork tells it apart from the window under it.
namespace artwork {

// The background that fills the whole dialog: white where the icon, the
// message and the button sit, a pale band down the empty left part, and a
// navy frame around the edge.
QPixmap background(const QSize& size);

// The icon above the message: a navy warning triangle with a white
// exclamation mark, on a transparent ground.
QPixmap icon(const QSize& size);

// How wide the navy frame is drawn, in pixels.
constexpr int kFrameWidth = 2;
// Where the pale band ends, from the dialog's left edge.
constexpr int kBandWidth = 150;

} // namespace artwork

} // namespace zepra::errors

// Where a window reappears when the window the user works in lies on
// another monitor, and what keeps its size whole on a scaled screen.
#pragma once

class QPoint;
class QRect;
class QWidget;

namespace ui {

// The top-left corner of frame moved from the monitor area from to the
// monitor area to: the same offset from the monitor's top-left corner,
// shifted left and up as far as needed for the right and bottom edges to
// lie on it (never past its left or top edge).
//   MovedToMonitor({1738, 172, 409, 557}, {1000, 0, 1920, 1080}, {0, 0, 1280, 1024})
//       == QPoint(738, 172)
//   MovedToMonitor({2900, 800, 409, 557}, {1000, 0, 1920, 1080}, {0, 0, 1280, 1024})
//       == QPoint(871, 467)
QPoint MovedToMonitor(const QRect &frame, const QRect &from, const QRect &to);

// Moves window to the monitor of active before it is shown, when they
// differ.
void FollowToMonitorOf(QWidget *window, const QWidget *active);

// Keeps the designed client size of window whole on a scaled screen. An
// X11 window manager sizes a window in steps of its resize increment, one
// layout pixel in screen pixels and so 2 at a scale of 1.5, counted from the
// base size; from a base of 0 it cut the 525 screen pixels of a 350-pixel
// layout down to 524, and scroll bars showed. Counted from the designed
// size, that size is a step at every scale. Call it once the window has
// its designed size.
void KeepDesignedSizeWhole(QWidget *window);

}  // namespace ui

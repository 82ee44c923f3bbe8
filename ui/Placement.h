// Where a window reappears when the window the user works in lies on
// another monitor.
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

}  // namespace ui

// Where a window opens: wholly on its screen's available area, on the
// monitor of the window the user works in, and with its size whole on a
// scaled screen.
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

// frame brought wholly into area: moved in where it sticks out, and where it
// is wider or taller than area, as wide or as tall as area, from area's left
// or top edge. A frame that lies in area already stays as it is.
//   FittedInto({170, 166, 352, 630}, {0, 0, 1280, 1024}) == QRect(170, 166, 352, 630)
//   FittedInto({738, 172, 403, 536}, {0, 0, 853, 533}) == QRect(450, 0, 403, 533)
QRect FittedInto(const QRect &frame, const QRect &area);

// Keeps window, frame included, wholly on the available area of the screen
// it opens on, each time it is shown in the normal state (neither maximised
// nor minimised): FittedInto that area, so that a window larger than the
// area is as large as the area and scrolls. Where the window fits, its
// place and size stay as they are. Call it once, when the window has its
// designed place and size.
void KeepOnScreen(QWidget *window);

// Keeps the designed client size of window whole on a scaled screen. An
// X11 window manager sizes a window in steps of its resize increment, one
// layout pixel in screen pixels and so 2 at a scale of 1.5, counted from the
// base size; from a base of 0 it cut the 525 screen pixels of a 350-pixel
// layout down to 524, and scroll bars showed. Counted from the designed
// size, that size is a step at every scale. Call it once the window has
// its designed size.
void KeepDesignedSizeWhole(QWidget *window);

}  // namespace ui

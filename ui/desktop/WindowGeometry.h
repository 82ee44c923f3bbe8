// Where a window opens: wholly on its screen's available area, on the
// monitor of the window the user works in. Each window is fitted once,
// before it is shown; the window manager then places it.
#pragma once

class QPoint;
class QRect;
class QScreen;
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

// frame brought wholly into area: moved in where it sticks out, and where it
// is wider or taller than area, as wide or as tall as area, from area's left
// or top edge. A frame that lies in area already stays as it is.
//   FittedInto({170, 166, 352, 630}, {0, 0, 1280, 1024}) == QRect(170, 166, 352, 630)
//   FittedInto({738, 172, 403, 536}, {0, 0, 853, 533}) == QRect(450, 0, 403, 533)
QRect FittedInto(const QRect &frame, const QRect &area);

// Fits the hidden window, frame included, into the available area of its
// screen, or of the monitor of active where that is another (moved there
// by MovedToMonitor): FittedInto that area, so that a window larger than
// the area is as large as the area and scrolls. Cut to the area's height,
// it is made wider by its vertical scroll bar where the area has room, so
// that no horizontal bar shows. Where the window fits, its place and size
// stay. A maximised or minimised window is left alone: the window manager
// brings back its normal geometry. Call it each time before the window is
// shown, once it has its place and size.
void FitOnScreen(QWidget *window, const QWidget *active = nullptr);

// Centres the window, frame included, on the available area of screen.
// Call it once the window has its size, before it is mapped.
void CentreOnScreen(QWidget *window, const QScreen *screen);

}  // namespace ui

// The task bar's view of the program's windows, on X11. On other platforms
// these calls do nothing; Wayland's shells have no such requests.
#pragma once

class QWidget;

namespace ui {

// Gives window an entry of its own on the task bar once it is mapped, or
// keeps it off (_NET_WM_STATE_SKIP_TASKBAR). Call it while the window is
// not mapped, right before each showing: a window manager drops a window's
// states when it is hidden.
void SetTaskBarEntryForMapping(QWidget *window, bool entry);

// The same for a window that the window manager manages (mapped or
// minimised), through a request to it (EWMH). A task bar such as tint2
// takes an entry away on this, but gives a minimised window that it has
// left off an entry only when that window is mapped anew (MapAnew).
void SetTaskBarEntry(QWidget *window, bool entry);

// Asks the window manager to take window on minimised or not, as its
// state says (WM_HINTS' initial state). Call it right before each showing:
// Qt writes the hint when the state is set, not when the window is shown,
// and a window minimised by the window manager keeps the hint that an
// earlier setWindowState() left.
void SetInitialStateForMapping(QWidget *window);

// Hides a window that the window manager manages and shows it again, in
// the state it had, once the window manager has let go of it: a window
// mapped anew is one that task bars look at anew.
void MapAnew(QWidget *window);

}  // namespace ui

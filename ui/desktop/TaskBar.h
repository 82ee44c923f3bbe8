// The task bar's view of the program's windows.
#pragma once

class QWidget;

namespace ui {

// Asks the window manager to leave window off the task bar
// (_NET_WM_STATE_SKIP_TASKBAR). Call it while the window is not mapped,
// right before each showing: a window manager drops a window's states when
// it is hidden. On a platform other than X11 it does nothing; Wayland's
// shells have no such request.
void KeepOffTaskBar(QWidget *window);

// Gives a window that the window manager manages (mapped or minimised) an
// entry of its own on the task bar, or takes it away again, through the
// window manager (an EWMH _NET_WM_STATE request). Does nothing where
// KeepOffTaskBar does nothing.
void SetOnTaskBar(QWidget *window, bool on);

}  // namespace ui

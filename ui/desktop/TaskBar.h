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

}  // namespace ui

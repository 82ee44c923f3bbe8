// The show command a program is started with, and what it does to the main
// window. A Linux desktop hands a program none, so StartupShowCommand() is
// always the normal one; the mapping stays so that the window opens the
// same way whatever a future starter passes.
#pragma once

class QWidget;

namespace app {

enum ShowCommand : int {
    ShowNormal = 1,
    ShowMaximized = 3,
    ShowMinimizedNoActivate = 7,
};

// What this process was started with: ShowNormal on Linux.
int StartupShowCommand();

// 3 opens the window maximised; 7 starts the program minimised without
// activating it; any other value opens it at its place and activates it.
void ShowMainWindow(QWidget *window, int command);

}  // namespace app

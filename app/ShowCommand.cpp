#include "app/ShowCommand.h"

#include <QWidget>

namespace app {

int StartupShowCommand()
{
    return ShowNormal;
}

void ShowMainWindow(QWidget *window, int command)
{
    switch (command) {
    case ShowMaximized:
        window->showMaximized();
        window->activateWindow();
        break;
    case ShowMinimizedNoActivate:
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->showMinimized();
        window->setAttribute(Qt::WA_ShowWithoutActivating, false);
        break;
    default:
        window->show();
        window->activateWindow();
        break;
    }
}

}  // namespace app

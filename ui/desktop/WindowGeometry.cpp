#include "ui/desktop/WindowGeometry.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui {

QPoint MovedToMonitor(const QRect &frame, const QRect &from, const QRect &to)
{
    QPoint corner = to.topLeft() + (frame.topLeft() - from.topLeft());
    corner.setX(std::max(to.left(), std::min(corner.x(), to.left() + to.width() - frame.width())));
    corner.setY(std::max(to.top(), std::min(corner.y(), to.top() + to.height() - frame.height())));
    return corner;
}

void FollowToMonitorOf(QWidget *window, const QWidget *active)
{
    if (active == nullptr || active->screen() == nullptr || window->screen() == nullptr
        || active->screen() == window->screen())
        return;
    window->move(MovedToMonitor(window->frameGeometry(), window->screen()->geometry(), active->screen()->geometry()));
}

void KeepDesignedSizeWhole(QWidget *window)
{
    window->setBaseSize(window->size());
}

}  // namespace ui

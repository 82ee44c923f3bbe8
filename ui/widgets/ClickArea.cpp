#include "ui/widgets/ClickArea.h"

#include <QMouseEvent>

namespace ui {

ClickArea::ClickArea(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click starts no click of its own.
    event->accept();
}

}  // namespace ui

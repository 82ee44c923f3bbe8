#include "ui/widgets/FlatButton.h"

#include <QMouseEvent>

namespace ui {

FlatButton::FlatButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void FlatButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click starts no click of its own.
    event->accept();
}

}  // namespace ui

#include "ui/widgets/FlatButton.h"

#include <QMouseEvent>
#include <QPointer>

namespace ui {

namespace {

// A button repaints itself at once when pressed and when released, before
// its signals go out. A flat button looks the same either way, so those
// repaints show nothing new; on an X server they took some 20 us each of a
// click on a picture (bench/ClickBench.cpp on Xvfb, Qt 6.4.2). The button's
// own handling runs with them held back, and the control is painted with
// the next frame.
template <typename Handling>
void WithoutImmediateRepaint(QWidget *button, Handling handling)
{
    button->setUpdatesEnabled(false);
    const QPointer<QWidget> alive(button);
    handling();
    if (alive)
        button->setUpdatesEnabled(true);
}

}  // namespace

FlatButton::FlatButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    // The release's repaint is over once this is sent, and the click's
    // handler, which may open a box, runs with the control painted as ever.
    connect(this, &QAbstractButton::released, this, [this] { setUpdatesEnabled(true); });
}

void FlatButton::mousePressEvent(QMouseEvent *event)
{
    WithoutImmediateRepaint(this, [this, event] { QAbstractButton::mousePressEvent(event); });
}

void FlatButton::mouseReleaseEvent(QMouseEvent *event)
{
    WithoutImmediateRepaint(this, [this, event] { QAbstractButton::mouseReleaseEvent(event); });
}

void FlatButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click starts no click of its own.
    event->accept();
}

}  // namespace ui

#include "ui/ClickLabel.h"

namespace ui {

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    click.press(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (click.release(event, rect()))
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *)
{
    click.cancel();
}

}  // namespace ui

#include "ui/Picture.h"

#include <QMetaMethod>
#include <QPainter>

namespace ui {

Picture::Picture(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Picture::setImage(const QImage &image)
{
    shown = image;
    update();
}

bool Picture::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked));
}

void Picture::paintEvent(QPaintEvent *)
{
    // One picture pixel is one device-independent pixel: the image is drawn
    // at its own size, neither stretched nor centred, and what lies beyond
    // the control is clipped by the widget's own paint area.
    QPainter painter(this);
    // On a scaled screen the picture is enlarged with it: by whole pixels
    // at a whole scale, which keeps the lettering crisp, and smoothly at
    // any other, where repeating every other pixel would make it uneven.
    const qreal scale = devicePixelRatioF();
    if (scale != static_cast<int>(scale))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), shown);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    click.press(event);
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (click.release(event, rect()))
        emit clicked();
}

void Picture::mouseDoubleClickEvent(QMouseEvent *)
{
    click.cancel();
}

bool Picture::event(QEvent *event)
{
    // A grab taken away (by the error report) cancels a press in hand.
    if (event->type() == QEvent::UngrabMouse)
        click.cancel();
    return QWidget::event(event);
}

}  // namespace ui

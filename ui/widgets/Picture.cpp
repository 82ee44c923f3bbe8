#include "ui/widgets/Picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace ui {

namespace {

// A button repaints itself at once when pressed and when released, before
// its signals go out. A picture looks the same either way, so those repaints
// show nothing new; on an X server they took some 20 us each of a click
// (bench/ClickBench.cpp on Xvfb, Qt 6.4.2). The button's own handling runs
// with them held back, and the picture is painted with the next frame.
template <typename Handling>
void WithoutImmediateRepaint(QWidget *picture, Handling handling)
{
    picture->setUpdatesEnabled(false);
    const QPointer<QWidget> alive(picture);
    handling();
    if (alive)
        picture->setUpdatesEnabled(true);
}

}  // namespace

Picture::Picture(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    // The release's repaint is over once this is sent, and the click's
    // handler, which may open a box, runs with the picture painted as ever.
    connect(this, &QAbstractButton::released, this, [this] { setUpdatesEnabled(true); });
}

void Picture::setImage(const QImage &image)
{
    shown = image;
    updateOpaque();
    update();
}

void Picture::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    updateOpaque();
}

void Picture::updateOpaque()
{
    // The picture is painted again after every click. An image without
    // transparency that covers the whole control hides what lies beneath
    // it, so that need not be painted as well.
    const QRect covered(QPoint(0, 0), shown.deviceIndependentSize().toSize());
    setAttribute(Qt::WA_OpaquePaintEvent, !shown.hasAlphaChannel() && covered.contains(rect()));
}

void Picture::paintEvent(QPaintEvent *)
{
    // One picture pixel is one device-independent pixel: the image is drawn
    // at its own size, neither stretched nor centred, and what lies beyond
    // the control is clipped by the widget's own paint area. Pressed or
    // not, it looks the same.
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
    WithoutImmediateRepaint(this, [this, event] { QAbstractButton::mousePressEvent(event); });
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    WithoutImmediateRepaint(this, [this, event] { QAbstractButton::mouseReleaseEvent(event); });
}

void Picture::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click starts no click of its own.
    event->accept();
}

Decoration::Decoration(QWidget *parent)
    : Picture(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace ui

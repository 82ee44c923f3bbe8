#include "ui/widgets/Picture.h"

#include <QPainter>

namespace ui {

Picture::Picture(QWidget *parent)
    : ClickArea(parent)
{
}

void Picture::setImage(const QImage &image)
{
    shown = image;
    update();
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

Decoration::Decoration(QWidget *parent)
    : Picture(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace ui

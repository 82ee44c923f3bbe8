#include "ui/widgets/ClickLabel.h"

#include <QPainter>
#include <QStyle>

namespace ui {

namespace {

constexpr Qt::Alignment kAlignment = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

ClickLabel::ClickLabel(QWidget *parent)
    : ClickArea(parent)
{
}

QSize ClickLabel::sizeHint() const
{
    return fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), kAlignment, text()).size();
}

void ClickLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, rect(), kAlignment, palette(), isEnabled(), text(), QPalette::WindowText);
}

}  // namespace ui

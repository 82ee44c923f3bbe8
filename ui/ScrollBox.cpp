#include "ui/ScrollBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVariant>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// A scroll area's single step, in pixels.
constexpr int kSingleStep = 20;

QScrollBar *&Slot(QScrollBar *(&bars)[2], Qt::Orientation orientation)
{
    return bars[orientation == Qt::Horizontal ? 0 : 1];
}

// Moves bar as little as needed for the span low..high of the content to lie
// in the part seen, seenLow and length pixels from there; a span longer than
// that part is centred in it.
void Reach(QScrollBar *bar, int low, int high, int seenLow, int length)
{
    if (bar == nullptr)
        return;
    if (high - low + 1 > length)
        bar->setValue((low + high) / 2 - length / 2);
    else if (high > seenLow + length - 1)
        bar->setValue(high - length + 1);
    else if (low < seenLow)
        bar->setValue(low);
}

}  // namespace

ScrollBox::ScrollBox(QWidget *parent)
    : QWidget(parent)
{
    // As a scroll area's: the box takes the room its layout gives.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QScrollBar *ScrollBox::scrollBar(Qt::Orientation orientation) const
{
    return bars[orientation == Qt::Horizontal ? 0 : 1];
}

// The content's size; a scroll area bounds its hint to some lines of its
// font, which the windows, sized by their layouts, never ask for.
QSize ScrollBox::sizeHint() const
{
    return !watched.isNull() ? watched->size() : QWidget::sizeHint();
}

// A scroll area's: room for the two bars at their own smallest.
QSize ScrollBox::minimumSizeHint() const
{
    QStyleOptionSlider option;
    option.initFrom(this);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, this);
    const int slider = style()->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, this);
    option.orientation = Qt::Horizontal;
    const QSize horizontal =
        style()->sizeFromContents(QStyle::CT_ScrollBar, &option, QSize(2 * extent + slider, extent), this);
    option.orientation = Qt::Vertical;
    const QSize vertical =
        style()->sizeFromContents(QStyle::CT_ScrollBar, &option, QSize(extent, 2 * extent + slider), this);
    return QSize(horizontal.width() + vertical.width(), vertical.height() + horizontal.height());
}

// A box not yet shown is laid out by the resize event that comes with its
// size when it shows; before that its size is not the one it will have.
bool ScrollBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildPolished:  // content made after the box was laid out
        if (isVisible() && watched.isNull() && content() != nullptr)
            layOut();
        break;
    case QEvent::StyleChange:
        updateGeometry();
        if (isVisible())
            layOut();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool ScrollBox::eventFilter(QObject *object, QEvent *event)
{
    if (object == watched && event->type() == QEvent::Resize && isVisible())
        layOut();
    return false;
}

void ScrollBox::resizeEvent(QResizeEvent *)
{
    layOut();
}

// A wheel turned over the content scrolls the vertical bar, sideways the
// horizontal one, and the horizontal one too where only that one shows.
void ScrollBox::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    QScrollBar *vertical = scrollBar(Qt::Vertical);
    const bool sideways = std::abs(delta.x()) > std::abs(delta.y());
    QScrollBar *bar = sideways || vertical == nullptr || vertical->isHidden() ? scrollBar(Qt::Horizontal) : vertical;
    if (bar == nullptr || bar->isHidden()) {
        event->ignore();
        return;
    }
    QCoreApplication::sendEvent(bar, event);
}

// As a scroll area does, the control the keyboard moved to is scrolled into
// view; one the mouse or the program gives the focus is not.
bool ScrollBox::focusNextPrevChild(bool next)
{
    if (!QWidget::focusNextPrevChild(next))
        return false;
    if (QWidget *focused = focusWidget())
        ensureWidgetVisible(focused);
    return true;
}

void ScrollBox::ensureWidgetVisible(const QWidget *child, int xmargin, int ymargin)
{
    QWidget *shown = content();
    if (shown == nullptr || !shown->isAncestorOf(child))
        return;
    // An edit field's caret rather than the whole field.
    const QRect caret = child->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect whole = child->QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QRect target = caret != whole ? QRect(child->mapTo(shown, caret.topLeft()), caret.size())
                                  : QRect(child->mapTo(shown, QPoint(0, 0)), child->size());
    const QRect seen(-shown->pos(), visible);
    if (seen.contains(target))
        return;
    target.adjust(-xmargin, -ymargin, xmargin, ymargin);
    Reach(scrollBar(Qt::Horizontal), target.left(), target.right(), seen.left(), seen.width());
    Reach(scrollBar(Qt::Vertical), target.top(), target.bottom(), seen.top(), seen.height());
}

// The one child widget that is not a bar or the corner; watched for its
// size from when it is first found.
QWidget *ScrollBox::content()
{
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget == nullptr || widget->isWindow() || widget == bars[0] || widget == bars[1] || widget == corner)
            continue;
        if (widget != watched) {
            if (!watched.isNull())
                watched->removeEventFilter(this);
            watched = widget;
            widget->installEventFilter(this);
        }
        return widget;
    }
    return nullptr;
}

int ScrollBox::barExtent() const
{
    QStyleOptionSlider option;
    option.initFrom(this);
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, this);
}

// A scroll area's rule: a bar shows where the content is longer than the
// box; where one shows, its thickness is taken from the other direction,
// which may then need its bar too.
void ScrollBox::layOut()
{
    const QWidget *shown = content();
    const QSize length = shown != nullptr ? shown->size() : QSize(0, 0);
    const QSize box = size();
    bool horizontal = length.width() > box.width();
    bool vertical = length.height() > box.height();
    const int extent = horizontal || vertical ? barExtent() : 0;
    if (horizontal && !vertical)
        vertical = length.height() > box.height() - extent;
    else if (vertical && !horizontal)
        horizontal = length.width() > box.width() - extent;
    visible = QSize(std::max(0, box.width() - (vertical ? extent : 0)),
                    std::max(0, box.height() - (horizontal ? extent : 0)));

    setBar(Qt::Horizontal, horizontal, length.width(), visible.width());
    setBar(Qt::Vertical, vertical, length.height(), visible.height());
    if (horizontal)
        Slot(bars, Qt::Horizontal)->setGeometry(0, visible.height(), visible.width(), extent);
    if (vertical)
        Slot(bars, Qt::Vertical)->setGeometry(visible.width(), 0, extent, visible.height());

    // Between the two bars the content would show through.
    const bool both = horizontal && vertical;
    if (both && corner == nullptr) {
        corner = new QWidget(this);
        corner->setAutoFillBackground(true);  // the window's background
    }
    if (corner != nullptr) {
        if (both)
            corner->setGeometry(visible.width(), visible.height(), extent, extent);
        corner->setVisible(both);
    }
    place();
}

void ScrollBox::setBar(Qt::Orientation orientation, bool needed, int length, int shown)
{
    QScrollBar *&bar = Slot(bars, orientation);
    if (bar == nullptr) {
        if (!needed)
            return;
        bar = new QScrollBar(orientation, this);
        bar->setSingleStep(kSingleStep);
        connect(bar, &QScrollBar::valueChanged, this, &ScrollBox::place);
    }
    // A hidden bar keeps no range, and with it the content its place.
    bar->setRange(0, needed ? length - shown : 0);
    bar->setPageStep(shown);
    bar->setVisible(needed);
}

void ScrollBox::place()
{
    if (watched.isNull())
        return;
    const auto value = [this](Qt::Orientation orientation) {
        const QScrollBar *bar = scrollBar(orientation);
        return bar != nullptr ? bar->value() : 0;
    };
    watched->move(-value(Qt::Horizontal), -value(Qt::Vertical));
}

}  // namespace ui

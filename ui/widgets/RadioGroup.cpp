#include "ui/widgets/RadioGroup.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui {

RadioGroup::RadioGroup(QList<QRadioButton *> buttons, QObject *parent)
    : QObject(parent),
      buttons(std::move(buttons))
{
    for (QRadioButton *button : this->buttons) {
        button->installEventFilter(this);
        connect(button, &QRadioButton::toggled, this, &RadioGroup::updateTabStops);
    }
    updateTabStops();
}

void RadioGroup::updateTabStops()
{
    // A button that is not selected still takes the focus when clicked.
    for (QRadioButton *button : buttons)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::step(qsizetype from, int direction)
{
    const qsizetype count = buttons.size();
    QRadioButton *next = buttons[(from + direction + count) % count];
    next->setChecked(true);
    next->setFocus(Qt::TabFocusReason);
}

bool RadioGroup::widenClick(QRadioButton *button, QMouseEvent *event)
{
    // The button answers only on its circle, smaller than the control: a
    // press or release elsewhere on the control goes to the circle's centre.
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect circle = button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button);
    const QPointF at = event->position();
    if (!button->rect().contains(at.toPoint()) || circle.contains(at.toPoint()))
        return false;
    const QPointF shift = QPointF(circle.center()) - at;
    QMouseEvent onCircle(event->type(), at + shift, event->scenePosition() + shift, event->globalPosition() + shift,
                         event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(button, &onCircle);
    event->setAccepted(onCircle.isAccepted());
    return true;
}

bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QRadioButton *>(watched);
    const qsizetype index = buttons.indexOf(button);
    if (index < 0)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return widenClick(button, static_cast<QMouseEvent *>(event));
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    // Shift, Ctrl or any other modifier changes nothing: left to Qt, the
    // arrows would stop at the ends of the group.
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        step(index, +1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step(index, -1);
        return true;
    default:
        return false;
    }
}

}  // namespace ui

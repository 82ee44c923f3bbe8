#include "ui/widgets/RadioGroup.h"

#include <QKeyEvent>

namespace ui {

RadioButton::RadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

bool RadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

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

bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QRadioButton *>(watched);
    const qsizetype index = buttons.indexOf(button);
    if (index < 0)
        return false;
    if (event->type() != QEvent::KeyPress)
        return false;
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

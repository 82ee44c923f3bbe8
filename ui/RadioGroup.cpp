/*
 * Makes the checked button of a set its Tab stop and lets the arrow keys, caught by an event
 * filter, check and focus the neighbour in list order; each toggle recomputes the focus policies.
 */
#include "ui/RadioGroup.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace ui {

RadioGroup::RadioGroup(QList<QRadioButton *> buttons, QObject *parent)
    : QObject(parent), buttons(std::move(buttons))
{
    // The member, not the parameter of the same name, which has been moved from.
    for (QRadioButton *button : this->buttons) {
        button->installEventFilter(this);
        connect(button, &QRadioButton::toggled, this, &RadioGroup::updateTabStops);
    }
    // toggled reports only changes, so the initial state is applied here.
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
    // Adding count keeps the remainder from going negative: of three buttons, up from 0 gives (0 -
    // 1 + 3) % 3 = 2.
    QRadioButton *next = buttons[(from + direction + count) % count];
    next->setChecked(true);
    next->setFocus(Qt::TabFocusReason);
}

bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const qsizetype index = buttons.indexOf(qobject_cast<QRadioButton *>(watched));
    const auto *key = static_cast<QKeyEvent *>(event);
    // Arrows on the keypad carry KeypadModifier and still count.
    if (index < 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        step(index, +1);
        // Consumed, so that the button's own arrow handling does not move again.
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

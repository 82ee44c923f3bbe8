// Keyboard and mouse behaviour of a group of radio buttons, as in a classic
// dialog: only the selected button is a tab stop, the arrow keys move the
// focus to the neighbouring button in tab order, cycling, selecting it, with
// or without a modifier, and a click anywhere on a button's control selects
// it, not only on its circle.
#pragma once

#include <QObject>
#include <QList>

class QMouseEvent;
class QRadioButton;

namespace ui {

class RadioGroup : public QObject {
    Q_OBJECT

public:
    // buttons in their tab order; the group lives as long as its parent.
    RadioGroup(QList<QRadioButton *> buttons, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateTabStops();
    void step(qsizetype from, int direction);
    bool widenClick(QRadioButton *button, QMouseEvent *event);

    QList<QRadioButton *> buttons;
};

}  // namespace ui

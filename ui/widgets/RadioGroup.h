// Keyboard and mouse behaviour of a group of radio buttons, as in a classic
// dialog: only the selected button is a tab stop, the arrow keys move the
// focus to the neighbouring button in tab order, cycling, selecting it, with
// or without a modifier.
#pragma once

#include <QList>
#include <QObject>
#include <QRadioButton>

namespace ui {

// A radio button without a caption that takes a click anywhere on its
// control, not only on its circle.
class RadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent = nullptr);

protected:
    bool hitButton(const QPoint &pos) const override;
};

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

    QList<QRadioButton *> buttons;
};

}  // namespace ui

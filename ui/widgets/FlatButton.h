// A control that is clicked but does not look like a button: it takes no
// focus and keeps the arrow pointer, looks the same pressed or not, and a
// click is the left button pressed and released over it; a double click
// counts once. The clickable pictures and labels are made of it.
#pragma once

#include <QAbstractButton>

namespace ui {

class FlatButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit FlatButton(QWidget *parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

}  // namespace ui

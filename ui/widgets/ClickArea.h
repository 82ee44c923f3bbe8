// An area that takes clicks and draws nothing of its own: a button without
// a button's look, which its subclasses paint. It takes no focus and keeps
// the arrow pointer, looks the same pressed or not, and a click is the left
// button pressed and released over it; a double click counts once. The
// clickable pictures and labels are made of it.
#pragma once

#include <QAbstractButton>

namespace ui {

class ClickArea : public QAbstractButton {
    Q_OBJECT

public:
    explicit ClickArea(QWidget *parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

}  // namespace ui

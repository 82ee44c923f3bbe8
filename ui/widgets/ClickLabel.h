// A label that is clicked: a flat button that draws its text on one line,
// left-aligned, as a label does, on its parent's background. Like a picture
// (see Picture.h) it takes no focus and keeps the arrow pointer, and a
// double click counts once.
#pragma once

#include <QAbstractButton>

namespace ui {

class ClickLabel : public QAbstractButton {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

    // The size of its text, which the window gives it as to its labels.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

}  // namespace ui

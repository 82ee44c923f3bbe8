// A label that is clicked: a click area (ClickArea.h) that draws its text
// on one line, left-aligned, as a label does, on its parent's background.
#pragma once

#include "ui/widgets/ClickArea.h"

namespace ui {

class ClickLabel : public ClickArea {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

    // The size of its text, which the window gives it as to its labels.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace ui

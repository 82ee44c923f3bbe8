// A picture control: a click area (ClickArea.h) that shows a decoded image
// unscaled from its top-left corner, clipped to the control.
#pragma once

#include <QImage>

#include "ui/widgets/ClickArea.h"

namespace ui {

class Picture : public ClickArea {
    Q_OBJECT

public:
    explicit Picture(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage shown;
};

// A picture that no handler listens to: mere decoration, which clicks pass
// through and a screen reader finds as a graphic.
class Decoration : public Picture {
    Q_OBJECT

public:
    explicit Decoration(QWidget *parent = nullptr);
};

}  // namespace ui

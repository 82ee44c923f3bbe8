// A picture control: shows a decoded image unscaled from its top-left corner,
// clipped to the control, and reports clicks.
#pragma once

#include <QImage>
#include <QWidget>

#include "ui/ClickTracker.h"

namespace ui {

class Picture : public QWidget {
    Q_OBJECT

public:
    explicit Picture(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return shown; }
    // Whether a handler listens to its clicks; a picture without one is
    // mere decoration.
    bool isClickable() const;

signals:
    // A click: see ClickTracker.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    QImage shown;
    ClickTracker click;
};

}  // namespace ui

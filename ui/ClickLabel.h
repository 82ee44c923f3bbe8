// A label that reports clicks (see ClickTracker); it looks like any other.
#pragma once

#include <QLabel>

#include "ui/ClickTracker.h"

namespace ui {

class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    ClickTracker click;
};

}  // namespace ui

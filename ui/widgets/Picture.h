// A picture control: a flat button that shows a decoded image unscaled from
// its top-left corner, clipped to the control. It takes no focus and keeps
// the arrow pointer; a click is the left button pressed and released over
// it, and a double click counts once.
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace ui {

class Picture : public QAbstractButton {
    Q_OBJECT

public:
    explicit Picture(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return shown; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void updateOpaque();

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

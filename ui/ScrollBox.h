// The box that holds a window's designed content and scrolls it when the
// window is smaller.
#pragma once

#include <QPointer>
#include <QWidget>

class QScrollBar;

namespace ui {

// Holds one child widget of fixed size, its content, at its top-left corner.
// Where the box is smaller than the content it shows the scroll bars a scroll
// area shows as needed, on the right and at the bottom, and moves the content
// by their values. The bars are made when one is first needed: a box at
// least as large as its content has none and costs what a plain widget
// costs, with no gesture recognisers and no scroll bars at start-up.
class ScrollBox : public QWidget {
    Q_OBJECT

public:
    explicit ScrollBox(QWidget *parent = nullptr);

    // The bar of that orientation, hidden while not needed; null until it is
    // first needed.
    QScrollBar *scrollBar(Qt::Orientation orientation) const;

    // The size of the part of the box the content shows in: the box less the
    // bars that show.
    QSize visibleSize() const { return visible; }

    // Scrolls as little as needed to show the child of the content (its
    // caret, where it has one) with the margins around it, as a scroll area
    // does.
    void ensureWidgetVisible(const QWidget *child, int xmargin = 50, int ymargin = 50);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget *content();
    int barExtent() const;
    void layOut();
    void setBar(Qt::Orientation orientation, bool needed, int length, int shown);
    void place();

    QPointer<QWidget> watched;  // the content whose resizing lays the box out
    QScrollBar *bars[2] = {};   // by Qt::Orientation - 1
    QWidget *corner = nullptr;  // covers the content between the two bars
    QSize visible;
};

}  // namespace ui

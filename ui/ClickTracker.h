// The click of a classic control: the left button pressed and released over
// the same control. A double click counts once, since its second press
// arrives as a double-click event, which starts no click.
#pragma once

#include <QMouseEvent>
#include <QRect>

namespace ui {

class ClickTracker {
public:
    void press(const QMouseEvent *event)
    {
        if (event->button() == Qt::LeftButton)
            pressed = true;
    }

    // True when this release completes a click inside area.
    bool release(const QMouseEvent *event, const QRect &area)
    {
        if (event->button() != Qt::LeftButton)
            return false;
        const bool wasPressed = pressed;
        pressed = false;
        return wasPressed && area.contains(event->position().toPoint());
    }

    void cancel() { pressed = false; }

private:
    bool pressed = false;
};

}  // namespace ui

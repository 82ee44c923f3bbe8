#include "ui/desktop/WindowGeometry.h"

#include <QApplication>
#include <QBasicTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ui {

QPoint MovedToMonitor(const QRect &frame, const QRect &from, const QRect &to)
{
    QPoint corner = to.topLeft() + (frame.topLeft() - from.topLeft());
    corner.setX(std::max(to.left(), std::min(corner.x(), to.left() + to.width() - frame.width())));
    corner.setY(std::max(to.top(), std::min(corner.y(), to.top() + to.height() - frame.height())));
    return corner;
}

namespace {

// The screen that holds the most of frame, or the window's own where none
// holds any of it.
QScreen *ScreenOf(const QRect &frame, const QWidget *window)
{
    QScreen *best = nullptr;
    qint64 most = 0;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        const QRect common = screen->geometry().intersected(frame);
        const qint64 held = qint64(common.width()) * common.height();
        if (common.isValid() && held > most) {
            most = held;
            best = screen;
        }
    }
    return best != nullptr ? best : window->screen();
}

}  // namespace

void FollowToMonitorOf(QWidget *window, const QWidget *active)
{
    if (active == nullptr || active->screen() == nullptr)
        return;
    // The monitor window lies on, by its place: until its first showing a
    // window with an owner has no native window of its own, and its
    // screen() is the owner's.
    const QScreen *from = ScreenOf(window->frameGeometry(), window);
    if (from == nullptr || from == active->screen())
        return;
    window->move(MovedToMonitor(window->frameGeometry(), from->geometry(), active->screen()->geometry()));
}

QRect FittedInto(const QRect &frame, const QRect &area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int x = std::clamp(frame.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(frame.y(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(x, y), size};
}

namespace {

// The window manager's frame around window as Qt knows it: none while the
// window is hidden, and none or a passing one until the window manager has
// framed it.
QMargins FrameOf(const QWidget *window)
{
    if (!window->isVisible() || window->windowHandle() == nullptr)
        return {};
    return window->windowHandle()->frameMargins();
}

// A frame as window managers draw them: borders of the same width left and
// right, none wider than the title bar.
bool Plausible(const QMargins &frame)
{
    return !frame.isNull() && frame.left() >= 0 && frame.left() == frame.right() && frame.bottom() >= 0
           && frame.top() >= std::max(frame.left(), frame.bottom());
}

// The frame of another of the program's windows of the same type, where
// one shows: a window manager frames them alike.
QMargins FrameOfAnotherLike(const QWidget *window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        if (other == window || other->windowType() != window->windowType())
            continue;
        const QMargins frame = FrameOf(other);
        if (Plausible(frame))
            return frame;
    }
    return {};
}

// At a scale other than 1 Qt rounds to whole layout pixels what it takes
// from the screen in screen pixels (the area's edges, the frame's margins),
// and to whole screen pixels what it gives back (the window's place and
// size); the window manager may then round the size up to its next resize
// step (KeepDesignedSizeWhole). At a scale s that adds up to at most
// 2 + round(s) / s layout pixels, less than 4 at any scale from 0.75 up,
// which are kept free at the area's edges. At a scale of 1 nothing is
// rounded and the window takes the area to the pixel.
constexpr int kRoundingRoom = 4;

// Keeps a window on its screen's available area at each showing. Its frame
// is the window manager's, known only once the window manager has framed
// the shown window, and Qt has no event or signal for that moment (on X11
// it cannot know the frame beforehand, whatever its version): the window
// is placed with the frame it had before or that of another of the
// program's windows, and placed again should the frame it gets differ. It
// gets it within a few event loop rounds; it is looked for at each move
// and resize of the window and every 20 ms for a second.
class OnScreen : public QObject {
public:
    explicit OnScreen(QWidget *window)
        : QObject(window),
          window(window)
    {
        window->installEventFilter(this);
        // Not yet shown, the window is placed by its frame, which the
        // window manager then puts there; at the first showing there is
        // nothing left to do unless another window's frame tells more.
        shown();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window) {
            switch (event->type()) {
            case QEvent::Show:
                // Sent before the window is mapped, each time it is shown.
                if (!event->spontaneous()) {
                    shown();
                    lastLook = {};
                    looks = 0;
                    looking.start(20, this);
                }
                break;
            case QEvent::Hide:
                if (!event->spontaneous())
                    looking.stop();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                if (looking.isActive())
                    look();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != looking.timerId()) {
            QObject::timerEvent(event);
            return;
        }
        look();
        if (++looks >= 50)
            looking.stop();
    }

private:
    // Where and how large the window is to open, frame included.
    void shown()
    {
        wantedCorner = window->pos();
        wantedSize = window->size();
        assumed = Plausible(frame) ? frame : FrameOfAnotherLike(window);
        place(false);
    }

    // The frame counts when it is plausible and the same at two looks in a
    // row: while the window manager reparents the window, Qt measures
    // passing frames.
    void look()
    {
        const QMargins seen = FrameOf(window);
        if (Plausible(seen) && seen == lastLook) {
            looking.stop();
            frame = seen;
            if (seen != assumed) {
                assumed = seen;
                place(true);
            }
        }
        lastLook = seen;
    }

    // Placed by FittedInto, with the frame assumed, on the screen that
    // holds the most of it; framed tells that the window manager has framed
    // the window.
    void place(bool framed)
    {
        // A maximised or minimised window keeps the normal geometry it had;
        // the window manager brings it back.
        if ((window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) != 0)
            return;
        const QRect wanted(wantedCorner, wantedSize.grownBy(assumed));
        QScreen *screen = ScreenOf(wanted, window);
        if (screen == nullptr)
            return;
        const int room = screen->devicePixelRatio() == 1 ? 0 : kRoundingRoom;
        const QRect fitted = FittedInto(wanted, screen->availableGeometry().marginsRemoved({room, room, room, room}));
        // A hidden window keeps the screen it last showed on, and Qt maps
        // the geometry it is given through that screen's scale and origin.
        // Bound for another monitor, it is put on that screen first and then
        // placed there. Given the place alone, Qt 6.8.2 left the native
        // window on the old monitor and took it to stand where its old place
        // falls against the new monitor's origin (at 1.5, native 1107 read
        // against a monitor at 1920: 1920 + (1107 - 1920) / 1.5 = 1378);
        // Qt 6.4.2 moved it.
        const bool otherScreen =
            !framed && window->testAttribute(Qt::WA_WState_Created) && window->windowHandle()->screen() != screen;
        if (otherScreen)
            window->windowHandle()->setScreen(screen);
        else if (fitted == wanted)
            return;
        const QSize size = fitted.size().shrunkBy(assumed);
        if (!window->testAttribute(Qt::WA_WState_Created)) {
            // Placed by its frame, whatever frame it gets.
            window->resize(size);
            window->move(fitted.topLeft());
        } else if (!framed) {
            // About to be mapped: placed by its client area, next to the
            // frame assumed.
            window->setGeometry(fitted.marginsRemoved(assumed));
        } else {
            // Placed by its frame again: at a scale other than 1, placed by
            // its client area it would move by the rounding of the client
            // area's corner to whole layout pixels.
            window->resize(size);
            window->windowHandle()->setFramePosition(fitted.topLeft());
        }
    }

    QWidget *window;
    QPoint wantedCorner;
    QSize wantedSize;
    QMargins frame;
    QMargins assumed;
    QMargins lastLook;
    QBasicTimer looking;
    int looks = 0;
};

}  // namespace

void KeepOnScreen(QWidget *window)
{
    new OnScreen(window);
}

void KeepDesignedSizeWhole(QWidget *window)
{
    window->setBaseSize(window->size());
}

}  // namespace ui

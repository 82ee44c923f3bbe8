#include "ui/desktop/WindowGeometry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

#include "ui/desktop/Xcb.h"

namespace ui {

QPoint MovedToMonitor(const QRect &frame, const QRect &from, const QRect &to)
{
    QPoint corner = to.topLeft() + (frame.topLeft() - from.topLeft());
    corner.setX(std::max(to.left(), std::min(corner.x(), to.left() + to.width() - frame.width())));
    corner.setY(std::max(to.top(), std::min(corner.y(), to.top() + to.height() - frame.height())));
    return corner;
}

QRect FittedInto(const QRect &frame, const QRect &area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int x = std::clamp(frame.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(frame.y(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(x, y), size};
}

namespace {

using xcb::Atom;
using xcb::Reply;

// The frame an EWMH window manager draws around a window of the normal
// type, of a fixed size or not, in screen pixels, asked of it by
// _NET_REQUEST_FRAME_EXTENTS for an unmapped window of that kind; none
// where no window manager answers that. Asked on a connection of its own,
// whose events Qt does not read, and waited for at most 200 ms.
QMargins AskedFrame(bool fixedSize)
{
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> owned(xcb_connect(nullptr, &screenNumber),
                                                                                xcb_disconnect);
    xcb_connection_t *connection = owned.get();
    if (xcb_connection_has_error(connection) != 0)
        return {};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return {};
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (!list || list->type != XCB_ATOM_ATOM || list->format != 32)
        return {};
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(list.get()));
    const auto *atomsEnd = atoms + xcb_get_property_value_length(list.get()) / 4;
    if (request == XCB_ATOM_NONE || std::find(atoms, atomsEnd, request) == atomsEnd)
        return {};

    // Never mapped; it goes with the connection.
    const xcb_window_t id = xcb_generate_id(connection);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, id, root, 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screens.data->root_visual, XCB_CW_EVENT_MASK, &mask);
    if (fixedSize) {
        // WM_NORMAL_HINTS with the minimum and the maximum size set, alike.
        uint32_t hints[18] = {(1U << 4) | (1U << 5), 0, 0, 0, 0, 100, 100, 100, 100};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                            18, hints);
    }
    xcb::AskWindowManager(connection, root, id, request);

    // The answer is the property set on the window.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    bool answered = false;
    while (!answered) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            return {};
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
                && reinterpret_cast<const xcb_property_notify_event_t *>(event.get())->atom == extents)
                answered = true;
        }
        if (xcb_connection_has_error(connection) != 0)
            return {};
    }
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || reply->value_len != 4)
        return {};
    // Left, right, top, bottom.
    const auto *sides = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// The frame the window manager will put around window, in layout pixels:
// that of another of the program's windows, which it frames alike where
// both are of a fixed size or neither is (as QDialog::adjustPosition takes
// it); else, on X11, the one the window manager tells when asked;
// elsewhere the one the platform knows of the window itself, once it has a
// native window.
QMargins ForeseenFrame(QWidget *window, const QScreen *screen)
{
    const auto fixed = [](const QWidget *widget) { return widget->minimumSize() == widget->maximumSize(); };
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        const Qt::WindowType type = other->windowType();
        if (other != window && other->isVisible() && other->windowHandle() != nullptr
            && (type == Qt::Window || type == Qt::Dialog) && fixed(other) == fixed(window))
            return other->windowHandle()->frameMargins();
    }
    // Other platforms answer the interface too, without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        window->winId();
        return window->windowHandle()->frameMargins();
    }
    const QMargins native = AskedFrame(fixed(window));
    // Rounded up, so that the window stays on the area.
    const qreal ratio = screen->devicePixelRatio();
    const auto layout = [ratio](int pixels) { return int(std::ceil(pixels / ratio)); };
    return {layout(native.left()), layout(native.top()), layout(native.right()), layout(native.bottom())};
}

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

// At a scale other than 1 Qt rounds to whole layout pixels what it takes
// from the screen in screen pixels (the area's edges, the frame's margins),
// and to whole screen pixels what it gives back (the window's place and
// size). At a scale s that adds up to at most 2 + round(s) / s layout
// pixels, less than 4 at any scale from 0.75 up, which are kept free at the
// area's edges. At a scale of 1 nothing is rounded and the window takes
// the area to the pixel.
constexpr int kRoundingRoom = 4;

// Placed by its frame where the window has no native window yet: Qt then
// has the window manager put the frame there. A hidden window that showed
// before is placed by its client area next to the frame foreseen: from
// that, Qt also finds the screen of a window that goes to another monitor,
// whose native window stays on the screen it last showed on.
void Place(QWidget *window, const QRect &frame, const QMargins &margins)
{
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        window->resize(frame.size().shrunkBy(margins));
        window->move(frame.topLeft());
    } else {
        window->setGeometry(frame.marginsRemoved(margins));
    }
}

}  // namespace

void FitOnScreen(QWidget *window, const QWidget *active)
{
    if ((window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) != 0)
        return;
    // The monitor window lies on, by its place: until its first showing a
    // window with an owner has no native window of its own, and its
    // screen() is the owner's.
    const QRect was(window->pos(), window->size());
    QRect wanted = was;
    QScreen *screen = ScreenOf(wanted, window);
    if (active != nullptr && active->screen() != nullptr && active->screen() != screen) {
        wanted.moveTopLeft(MovedToMonitor(wanted, screen->geometry(), active->screen()->geometry()));
        screen = active->screen();
    }
    const QMargins margins = ForeseenFrame(window, screen);
    wanted.setSize(wanted.size().grownBy(margins));
    const int room = screen->devicePixelRatio() == 1 ? 0 : kRoundingRoom;
    const QRect area = screen->availableGeometry().marginsRemoved({room, room, room, room});
    if (wanted.height() > area.height()) {
        if (const auto *box = window->findChild<QScrollArea *>())
            wanted.setWidth(wanted.width() + box->verticalScrollBar()->sizeHint().width());
    }
    const QRect fitted = FittedInto(wanted, area);
    if (fitted != QRect(was.topLeft(), was.size().grownBy(margins)))
        Place(window, fitted, margins);
    // At a scale other than 1 Qt has an X11 window manager size the window
    // in steps of one layout pixel, counted from the base size; counted
    // from the size it opens with, that size is a step, and the window
    // manager keeps it whole.
    window->setBaseSize(window->size());
}

void CentreOnScreen(QWidget *window, const QScreen *screen)
{
    const QMargins margins = ForeseenFrame(window, screen);
    QRect frame(QPoint(), window->size().grownBy(margins));
    frame.moveCenter(screen->availableGeometry().center());
    Place(window, frame, margins);
}

}  // namespace ui

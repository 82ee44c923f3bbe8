#include "ui/desktop/TaskBar.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>
#include <xcb/xcb.h>

#include "ui/desktop/Xcb.h"

namespace ui {

namespace {

using xcb::Atom;
using xcb::Reply;

xcb_connection_t *Connection()
{
    // Other platforms answer the interface too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Shows a hidden window again once the window manager has withdrawn it,
// which it tells by taking WM_STATE away or setting it to Withdrawn.
// Mapped before that, the window would be managed as the old one still
// (ICCCM 4.1.4), whose states the window manager then deletes. Qt tells a
// window of no such change: the filter watches for it on the connection
// and goes once it has seen it.
class ShowWhenWithdrawn : public QObject, public QAbstractNativeEventFilter {
public:
    ShowWhenWithdrawn(QWidget *window, xcb_atom_t wmState)
        : window(window),
          id(static_cast<xcb_window_t>(window->winId())),
          wmState(wmState)
    {
        qGuiApp->installNativeEventFilter(this);
    }
    ~ShowWhenWithdrawn() override { qGuiApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || done)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (notify->window != id || notify->atom != wmState || !Withdrawn(notify->state))
            return false;
        // Shown from the event loop, not from inside Qt's event dispatch.
        done = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (window != nullptr && !window->isVisible())
                    window->show();
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool Withdrawn(uint8_t state) const
    {
        if (state == XCB_PROPERTY_DELETE)
            return true;
        xcb_connection_t *connection = Connection();
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, wmState, wmState, 0, 1), nullptr));
        constexpr uint32_t kWithdrawnState = 0;
        return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4
               && *static_cast<const uint32_t *>(xcb_get_property_value(reply.get())) == kWithdrawnState;
    }

    QPointer<QWidget> window;
    xcb_window_t id;
    xcb_atom_t wmState;
    bool done = false;
};

}  // namespace

void SetTaskBarEntryForMapping(QWidget *window, bool entry)
{
    xcb_connection_t *connection = Connection();
    if (connection == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;

    // Qt has no call for this state. It is added to what the window already
    // asks for, as Qt merges its own states (maximised, above ...) into the
    // property when it maps the window; e2e.desktop.taskbar checks that the
    // two keep together.
    std::vector<xcb_atom_t> states;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto *begin = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const auto bytes = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
        states.assign(begin, begin + bytes / sizeof(xcb_atom_t));
    }
    // Or taken from it, for an entry.
    const auto found = std::find(states.begin(), states.end(), skip);
    if ((found == states.end()) == entry)
        return;
    if (entry)
        states.erase(found);
    else
        states.push_back(skip);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
}

void SetTaskBarEntry(QWidget *window, bool entry)
{
    xcb_connection_t *connection = Connection();
    if (connection == nullptr)
        return;
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    // The property of a managed window belongs to the window manager; the
    // client asks it by a message to the root window (EWMH, _NET_WM_STATE:
    // action, first property, second property, source 1 = an application).
    constexpr uint32_t kRemove = 0;
    constexpr uint32_t kAdd = 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb::AskWindowManager(connection, root, static_cast<xcb_window_t>(window->winId()), state,
                          {entry ? kRemove : kAdd, skip, 0, 1});
}

void MapAnew(QWidget *window)
{
    xcb_connection_t *connection = Connection();
    const xcb_atom_t wmState = connection != nullptr ? Atom(connection, "WM_STATE") : xcb_atom_t{XCB_ATOM_NONE};
    if (wmState == XCB_ATOM_NONE)
        return;
    // Without a window manager that holds it, nobody would withdraw it.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, wmState, wmState, 0, 1), nullptr));
    if (!reply || reply->type != wmState)
        return;
    new ShowWhenWithdrawn(window, wmState);
    window->hide();
}

void SetInitialStateForMapping(QWidget *window)
{
    xcb_connection_t *connection = Connection();
    if (connection == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // WM_HINTS (ICCCM 4.1.2.4): flags, input, initial state, then icon and
    // group fields, kept as they are.
    constexpr std::size_t kFields = 9;
    constexpr uint32_t kStateHint = 1U << 1;
    constexpr uint32_t kNormalState = 1;
    constexpr uint32_t kIconicState = 3;
    std::vector<uint32_t> hints(kFields, 0);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kFields), nullptr));
    if (reply && reply->format == 32) {
        const auto *begin = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
        const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(uint32_t);
        std::copy(begin, begin + std::min(count, kFields), hints.begin());
    }
    hints[0] |= kStateHint;
    hints[2] = window->isMinimized() ? kIconicState : kNormalState;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, kFields,
                        hints.data());
}

}  // namespace ui

#include "ui/TaskBar.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace ui {

namespace {

// The few calls of libxcb this needs, taken from the copy that Qt's X11
// platform has loaded already. The program does not link libxcb itself:
// a library linked by the program stands early in the dynamic loader's
// search order, and every symbol the Qt libraries bind at start would be
// looked up in it first.
struct Xcb {
    decltype(&xcb_intern_atom) intern_atom;
    decltype(&xcb_intern_atom_reply) intern_atom_reply;
    decltype(&xcb_get_property) get_property;
    decltype(&xcb_get_property_reply) get_property_reply;
    decltype(&xcb_get_property_value) get_property_value;
    decltype(&xcb_get_property_value_length) get_property_value_length;
    decltype(&xcb_change_property) change_property;
};

template <typename Function>
bool Bind(void *library, const char *name, Function *function)
{
    *function = reinterpret_cast<Function>(dlsym(library, name));
    return *function != nullptr;
}

// Null when libxcb is not loaded, which is so on every other platform.
const Xcb *LoadedXcb()
{
    static const Xcb *const loaded = []() -> const Xcb * {
        void *library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (library == nullptr)
            return nullptr;
        static Xcb xcb;
        const bool complete = Bind(library, "xcb_intern_atom", &xcb.intern_atom)
            && Bind(library, "xcb_intern_atom_reply", &xcb.intern_atom_reply)
            && Bind(library, "xcb_get_property", &xcb.get_property)
            && Bind(library, "xcb_get_property_reply", &xcb.get_property_reply)
            && Bind(library, "xcb_get_property_value", &xcb.get_property_value)
            && Bind(library, "xcb_get_property_value_length", &xcb.get_property_value_length)
            && Bind(library, "xcb_change_property", &xcb.change_property);
        return complete ? &xcb : nullptr;
    }();
    return loaded;
}

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};

xcb_atom_t Atom(const Xcb &xcb, xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb.intern_atom_reply(
        connection, xcb.intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void KeepOffTaskBar(QWidget *window)
{
    // Other platforms answer the interface too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 != nullptr ? x11->connection() : nullptr;
    const Xcb *xcb = LoadedXcb();
    if (connection == nullptr || xcb == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = Atom(*xcb, connection, "_NET_WM_STATE");
    const xcb_atom_t skip = Atom(*xcb, connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;

    // Added to what the window already asks for: Qt merges its own states
    // (maximised, above ...) into the property in the same way when it maps
    // the window.
    std::vector<xcb_atom_t> states;
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb->get_property_reply(
        connection, xcb->get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto *begin = static_cast<const xcb_atom_t *>(xcb->get_property_value(reply.get()));
        const auto bytes = static_cast<std::size_t>(xcb->get_property_value_length(reply.get()));
        states.assign(begin, begin + bytes / sizeof(xcb_atom_t));
    }
    if (std::find(states.begin(), states.end(), skip) != states.end())
        return;
    states.push_back(skip);
    xcb->change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
}

}  // namespace ui

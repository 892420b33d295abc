#include "window_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <utility>
#include <xcb/xcb.h>

namespace rt {

namespace {
// Both names asked at once: one wait for the server instead of two.
std::pair<xcb_atom_t, xcb_atom_t> atoms(xcb_connection_t* c, const char* first, const char* second)
{
    const auto ask = [c](const char* name) {
        return xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name);
    };
    const auto answer = [c](xcb_intern_atom_cookie_t cookie) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    };
    const xcb_intern_atom_cookie_t a = ask(first), b = ask(second);
    const xcb_atom_t firstAtom = answer(a);
    return {firstAtom, answer(b)};
}
} // namespace

void keepOffTaskbar(QWidget* window)
{
    // Only an X server has a taskbar to speak to here; elsewhere there is nothing to do.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto [state, skip] = atoms(c, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    // The toolkit merges its own states with those already on the window when it maps it.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    bool present = false;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            present = present || atoms[i] == skip;
    }
    free(reply);
    if (!present)
        xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(c);
}

} // namespace rt

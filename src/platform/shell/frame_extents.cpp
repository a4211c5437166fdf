// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/frame_extents.h"

#include "platform/x11/xcb_atom.h"

#include <QGuiApplication>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

namespace platform {
namespace {

// A window manager answers within milliseconds (openbox here: 0 to 6 ms); this only bounds the
// wait for one that says it answers and does not.
constexpr auto kFrameExtentsWait = std::chrono::milliseconds(500);
constexpr auto kPollInterval = std::chrono::milliseconds(2);

// The 32-bit values of a window's property, or nothing when it is not set.
XcbReplyPtr<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window,
                                               xcb_atom_t name, uint32_t count) {
    return {xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, count),
                nullptr),
            &std::free};
}

bool managerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    const auto supported = property(connection, root, XcbAtom(connection, "_NET_SUPPORTED"), 4096);
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == request)
            return true;
    }
    return false;
}

std::optional<QMargins> frameProperty(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t extents) {
    const auto reply = property(connection, window, extents, 4);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // Left, right, top, bottom.
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

} // namespace

std::optional<QMargins> RequestFrameExtents(QWidget* widget) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    // Only a window that exists can be asked about; creating one here would make native windows
    // of its relatives too.
    const auto window = static_cast<xcb_window_t>(widget->internalWinId());
    if (window == 0)
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t request = XcbAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = XcbAtom(connection, "_NET_FRAME_EXTENTS");
    if (!screen || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE ||
        !managerSupports(connection, screen->root, request))
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // The window manager answers by setting the property on the window.
    const auto deadline = std::chrono::steady_clock::now() + kFrameExtentsWait;
    do {
        if (auto frame = frameProperty(connection, window, extents))
            return frame;
        std::this_thread::sleep_for(kPollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

} // namespace platform

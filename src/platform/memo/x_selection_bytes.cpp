// SPDX-License-Identifier: GPL-3.0-or-later
// The selection is read over a connection of its own, as any X client reads one: Qt's connection
// hands every event to Qt, so the answer to a request made on it would never be seen here.
#include "platform/memo/x_selection_bytes.h"

#include "platform/x11/xcb_atom.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>
// Last: Xlib's macros (None, Bool, Status...) would clash with names above.
#include <X11/Xlib.h>

namespace platform {
namespace {

// How long an owner may take over each step of a transfer, as Qt's own clipboard waits.
constexpr auto kAnswerWait = std::chrono::milliseconds(5000);

using ConnectionPtr = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
using EventPtr = XcbReplyPtr<xcb_generic_event_t>;

// The next event that `wanted` accepts; nothing once the owner has been silent for too long.
template <typename Wanted> EventPtr nextEvent(xcb_connection_t* connection, Wanted wanted) {
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            EventPtr held(event, &std::free);
            if (wanted(held->response_type & 0x7f, held.get()))
                return held;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (xcb_connection_has_error(connection) || left.count() <= 0)
            return {nullptr, &std::free};
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&socket, 1, static_cast<int>(left.count()));
    }
}

// Reads the whole property and deletes it, which tells the owner it may send the next piece.
XcbReplyPtr<xcb_get_property_reply_t> takeProperty(xcb_connection_t* connection,
                                                   xcb_window_t window, xcb_atom_t property) {
    return {xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 1, window, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
                                   nullptr),
            &std::free};
}

QByteArrayView bytesOf(xcb_get_property_reply_t* reply) {
    return {static_cast<const char*>(xcb_get_property_value(reply)),
            xcb_get_property_value_length(reply)};
}

// The display Qt shows the windows on, which `-display` may have chosen.
ConnectionPtr connectToQtsDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return {nullptr, &xcb_disconnect};
    ConnectionPtr connection(xcb_connect(XDisplayString(x11->display()), nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return {nullptr, &xcb_disconnect};
    return connection;
}

std::optional<QByteArray> readSelection(xcb_connection_t* connection, xcb_atom_t selection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_atom_t utf8 = XcbAtom(connection, "UTF8_STRING");
    const xcb_atom_t incremental = XcbAtom(connection, "INCR");
    const xcb_atom_t property = XcbAtom(connection, "CGI_EDITOR_SELECTION");
    xcb_convert_selection(connection, window, selection, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    const EventPtr notify = nextEvent(connection, [&](uint8_t type, xcb_generic_event_t* event) {
        return type == XCB_SELECTION_NOTIFY &&
               reinterpret_cast<xcb_selection_notify_event_t*>(event)->requestor == window;
    });
    if (!notify ||
        reinterpret_cast<xcb_selection_notify_event_t*>(notify.get())->property == XCB_ATOM_NONE)
        return std::nullopt;
    const auto first = takeProperty(connection, window, property);
    if (!first)
        return std::nullopt;
    if (first->type != incremental)
        return first->format == 8 ? std::optional(bytesOf(first.get()).toByteArray())
                                  : std::nullopt;

    // A large text comes in pieces: each is written once the one before has been taken (taking
    // the announcement asks for the first), and an empty piece ends it.
    QByteArray bytes;
    for (;;) {
        const EventPtr written = nextEvent(connection, [&](uint8_t type, xcb_generic_event_t* e) {
            const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(e);
            return type == XCB_PROPERTY_NOTIFY && change->window == window &&
                   change->atom == property && change->state == XCB_PROPERTY_NEW_VALUE;
        });
        if (!written)
            return std::nullopt;
        const auto piece = takeProperty(connection, window, property);
        if (!piece || piece->format != 8)
            return std::nullopt;
        if (xcb_get_property_value_length(piece.get()) == 0)
            return bytes;
        bytes.append(bytesOf(piece.get()));
    }
}

} // namespace

std::optional<QByteArray> XSelectionUtf8Bytes(QClipboard::Mode mode) {
    const ConnectionPtr connection = connectToQtsDisplay();
    if (!connection)
        return std::nullopt;
    const xcb_atom_t selection = mode == QClipboard::Selection
                                     ? xcb_atom_t{XCB_ATOM_PRIMARY}
                                     : XcbAtom(connection.get(), "CLIPBOARD");
    return readSelection(connection.get(), selection);
}

} // namespace platform

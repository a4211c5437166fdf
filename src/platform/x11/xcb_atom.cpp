// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/xcb_atom.h"

#include <cstring>

namespace platform {

// Sends the request and waits for its reply in the same expression, so a call blocks for a full
// round trip to the server.
xcb_atom_t XcbAtom(xcb_connection_t* connection, const char* name) {
    const XcbReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace platform

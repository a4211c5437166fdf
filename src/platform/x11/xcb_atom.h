// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace platform {

// A reply from xcb, which the caller owns and frees with free().
template <typename Reply> using XcbReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The atom named `name` on the X server, made if it does not exist yet; XCB_ATOM_NONE when the
// server gives no answer.
xcb_atom_t XcbAtom(xcb_connection_t* connection, const char* name);

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace editing {

// The editor's text never grows past its capacity, counted in bytes with its line breaks CR LF.
// The one comparison behind every check of it: a file's size before it is read, a load as it
// grows, an edit, a paste or a drop, another program's text as it arrives. `room` is the
// capacity itself for a whole text, or what it leaves beside the rest of the text for a part.
constexpr bool FitsIn(qint64 size, qint64 room) {
    return size <= room;
}

} // namespace editing

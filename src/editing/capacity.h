// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace editing {

// The largest text, in bytes after line-break normalisation, that the editor takes. 1 GiB opened
// in 7 s here (bench/run.sh --capacity), 1.5 GiB in 9.4 s, too near the 10 s a user waits; past
// 2 GiB Scintilla's line index and QScintilla's change notices, which count in int, could not
// follow. What each way into the editor does when the text would not fit is listed in one place:
// "When the text is full" in src/platform/memo/README.md.
inline constexpr qsizetype kMemoCapacity = qsizetype{1024} * 1024 * 1024;

// The editor's text never grows past its capacity, counted in bytes with its line breaks CR LF.
// The one comparison behind every check of it: a file's size before it is read, a load as it
// grows, an edit, a paste or a drop, another program's text as it arrives. `room` is the
// capacity itself for a whole text, or what it leaves beside the rest of the text for a part.
constexpr bool FitsIn(qint64 size, qint64 room) {
    return size <= room;
}

} // namespace editing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/chunked_line_breaks.h"

#include "editing/break_finder.h"

#include <cstring>

namespace editing {

// Normalises a text piece by piece in one pass, copying each run between breaks whole and writing
// CR LF for each break; the only state carried from one call to the next is whether a CR is
// waiting.
std::size_t ChunkedLineBreaks::Feed(const char* piece, std::size_t size, char* out) {
    // An empty piece leaves a held CR waiting, since the code below needs a first byte to look at.
    if (size == 0)
        return 0;
    char* const start = out;
    const char* cursor = piece;
    const char* const end = piece + size;
    if (m_heldCr) {
        // The CR from the end of the piece before: with an LF first here they are one CR LF.
        m_heldCr = false;
        *out++ = '\r';
        *out++ = '\n';
        if (*cursor == '\n')
            ++cursor;
    }
    BreakFinder finder(cursor, end);
    while (cursor < end) {
        const char* lineBreak = finder.Next(cursor);
        const auto run = static_cast<std::size_t>(lineBreak - cursor);
        std::memcpy(out, cursor, run);
        out += run;
        if (lineBreak == end)
            break;
        if (*lineBreak == '\r' && lineBreak + 1 == end) {
            m_heldCr = true;
            break;
        }
        // Reading lineBreak[1] stays inside the piece: a CR in its last byte was held back above.
        const bool wasCrLf = *lineBreak == '\r' && lineBreak[1] == '\n';
        *out++ = '\r';
        *out++ = '\n';
        cursor = lineBreak + (wasCrLf ? 2 : 1);
    }
    return static_cast<std::size_t>(out - start);
}

std::size_t ChunkedLineBreaks::Finish(char* out) {
    if (!m_heldCr)
        return 0;
    m_heldCr = false;
    out[0] = '\r';
    out[1] = '\n';
    return 2;
}

} // namespace editing

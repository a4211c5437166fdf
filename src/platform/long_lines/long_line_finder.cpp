// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/long_lines/long_line_finder.h"

namespace platform {
namespace {

bool IsLineBreak(char byte) {
    return byte == '\r' || byte == '\n';
}

} // namespace

bool TLongLineFinder::Feed(const char* piece, std::size_t size) {
    if (m_found)
        return true;
    // The line open at `start` already has `before` bytes; it is long when the next
    // kLongLine - before bytes hold no line break.
    std::size_t start = 0;
    std::size_t before = m_lineSoFar;
    for (;;) {
        const std::size_t needed = kLongLine - before;
        if (needed > size - start) {
            std::size_t last = size;
            while (last > start && !IsLineBreak(piece[last - 1]))
                --last;
            m_lineSoFar = last > start ? size - last : before + (size - start);
            return false;
        }
        std::size_t at = start + needed;
        while (at > start && !IsLineBreak(piece[at - 1]))
            --at;
        if (at == start) {
            m_found = true;
            return true;
        }
        start = at;
        before = 0;
    }
}

} // namespace platform

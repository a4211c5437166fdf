// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace platform {

// Lines at least this long (in bytes, without their line break) are long: styled in runs the
// position cache keeps (long_line_styles.h), which needs a style byte per character.
inline constexpr std::size_t kLongLine = 1024;

// Whether a text that arrives in pieces of any size has a long line, a line being the bytes
// between two CR or LF. Each piece is looked at from the end of the longest stretch a long line
// would need backwards to the last line break in it, so a text of short lines costs a few bytes
// read per kLongLine bytes, not a look at every byte.
class TLongLineFinder {
public:
    // True once the pieces fed so far, in order, hold a long line.
    bool Feed(const char* piece, std::size_t size);
    bool Found() const { return m_found; }
    // Ready for a new text.
    void Reset() { *this = {}; }

    static bool HasLongLine(const char* text, std::size_t size) {
        return TLongLineFinder().Feed(text, size);
    }

private:
    std::size_t m_lineSoFar = 0; // bytes of the last line in the pieces before
    bool m_found = false;
};

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace platform {

// Lines at least this long (in bytes, without their line break) are long: styled in runs the
// position cache keeps (long_line_styles.h), which needs a style byte per character.
inline constexpr std::size_t kLongLine = 1024;

// A text up to this size carries style bytes (a byte per byte of it) whether or not it has a
// long line, so that an edit making its first long line never moves it into a new document,
// which would start its undo history again. Opened, a 2 MiB script with them peaks 5.4-5.7 MiB
// above the empty window (3.3-3.4 without), within the 6.5 MiB (1.25 bytes per byte and 4 MiB)
// a load may take; each MiB more costs 2.1 MiB against 1.25 allowed, so past about 3 MiB they
// would not fit (bench/RESULTS.md).
inline constexpr std::size_t kAlwaysStyled = std::size_t{2} << 20;

// The one rule for whether a document carries style bytes: a text of `size` bytes, with or
// without a long line.
constexpr bool NeedsStyleBytes(std::size_t size, bool longLine) {
    return longLine || size <= kAlwaysStyled;
}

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

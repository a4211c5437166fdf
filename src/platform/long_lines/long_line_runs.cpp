// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/long_lines/long_line_runs.h"

#include "editing/utf8_character.h"

#include <cstdint>

namespace platform::long_line_runs {
namespace {

// A mix of the four bytes before a place, so that whether it ends a run depends on all four.
std::uint32_t Mixed(const unsigned char* before) {
    const std::uint32_t lastFour = (std::uint32_t{before[-4]} << 24) |
                                   (std::uint32_t{before[-3]} << 16) |
                                   (std::uint32_t{before[-2]} << 8) | before[-1];
    return lastFour * 0x9E3779B1u;
}

bool IsAsciiLetter(unsigned char byte) {
    return (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z';
}

// Places before a space, a digit or a sign end a run by choice, as Scintilla's own cuts do, so
// that letters that a font kerns or joins stay together; otherwise one place before a letter
// in four.
bool ChosenCut(unsigned char byte, std::uint32_t mixed) {
    return !IsAsciiLetter(byte) || (mixed >> 30) == 0;
}

// The next run's style: one bit of the mix, or the third style where that would repeat the
// style before it.
char NextStyle(std::uint32_t mixed, char previous) {
    const auto wanted = static_cast<char>((mixed >> 20) & 1);
    return previous != 2 && wanted == previous ? char{2} : wanted;
}

} // namespace

std::size_t StyleRuns(const char* line, std::size_t length, std::size_t from, char style,
                      char* styles) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(line);
    std::size_t runs = from < length ? 1 : 0;
    std::size_t run = 0; // bytes in the current run so far
    std::size_t i = from;
    while (i < length) {
        const std::size_t width =
            bytes[i] < 0x80
                ? 1
                : static_cast<std::size_t>(
                      editing::ReadUtf8Character(line + i, static_cast<qsizetype>(length - i))
                          .width);
        if (run > 0) {
            const bool full = run + width > kLongestRun;
            if (full || (run >= kShortestRun && bytes[i] < 0x80)) {
                const std::uint32_t mixed = Mixed(bytes + i);
                if (full || ChosenCut(bytes[i], mixed)) {
                    style = NextStyle(mixed, style);
                    run = 0;
                    ++runs;
                }
            }
        }
        for (std::size_t k = 0; k < width; ++k)
            styles[i - from + k] = style;
        run += width;
        i += width;
    }
    return runs;
}

} // namespace platform::long_line_runs

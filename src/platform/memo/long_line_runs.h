// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Cuts a long line into short runs that Scintilla measures once and then finds again in its
// position cache, which keeps only runs under 30 bytes and tells them apart by their bytes and
// their style. Scintilla ends a run wherever the style changes, so each run gets one of three
// styles that look exactly alike, never the style of the run before it.
//
// Where a run ends depends only on the few bytes before that place and on how long the run is
// already, never on how far it lies from the start of the line; the style of a run depends only
// on those bytes and on the style before it, through a chain that ends within a few runs. So a
// character typed into the line changes the runs around it and no others: every other run is
// found in the cache again.
//
// A run ends only before the start of a character, and by preference before an ASCII byte, so
// that no character and no combining mark after a letter is ever measured apart from its start.
namespace long_line_runs {

inline constexpr int kStyleCount = 3;
// Shorter than the longest run the position cache keeps, with room for the bytes of one more
// character of up to four bytes.
inline constexpr std::size_t kLongestRun = 28;
inline constexpr std::size_t kShortestRun = 14;

// Writes the style (0, 1 or 2) of each of the `length` bytes of `text` to `styles`; returns how
// many runs there are.
std::size_t StyleRuns(const char* text, std::size_t length, char* styles);

} // namespace long_line_runs
} // namespace platform

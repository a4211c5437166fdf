// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace platform {

// Cuts a long line into short runs that Scintilla measures once and then finds again in its
// position cache, which keeps only runs under 30 bytes and tells them apart by their bytes and
// their style. Scintilla ends a run wherever the style changes, so each run gets one of three
// styles that look exactly alike, never the style of the run before it.
//
// Where a run ends depends only on the four bytes before that place and on how long the run is
// already, never on how far it lies from the start of the line; the style of a run depends only
// on those bytes and on the style before it, through a chain that ends within a few runs. So a
// character typed into the line changes the runs around it and no others: every other run is
// found in the cache again. Runs are as long as the cache allows, give or take a few bytes,
// since every run costs a lookup on each key and a text layout the first time.
//
// A run ends only before the start of a character (as the editor reads UTF-8). By choice it ends
// before an ASCII byte that is not a letter (where Scintilla's own runs end too, so letters a
// font kerns or joins stay together), or before one letter in four; before any other character
// only when that character would not fit.
namespace long_line_runs {

inline constexpr int kStyleCount = 3;
// The position cache keeps runs shorter than 30 bytes.
inline constexpr std::size_t kLongestRun = 29;
// Runs end by choice from this length on: the later, the longer the runs, the wider the window
// of places two cuttings of the same bytes may agree on, the sooner they meet after an edit.
inline constexpr std::size_t kShortestRun = 24;

// Styles bytes `from` to `length` of a line of `length` bytes: writes the style (0, 1 or 2) of
// byte `from + i` to `styles[i]`. `from` must start a run of the line's cutting (0, or a place
// where the style changes), whose style is `style`; the result is then the same as styling the
// line from its start. Returns how many runs start at or after `from`.
std::size_t StyleRuns(const char* line, std::size_t length, std::size_t from, char style,
                      char* styles);

} // namespace long_line_runs
} // namespace platform

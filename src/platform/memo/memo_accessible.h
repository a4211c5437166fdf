// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

class TMemo;

// Gives the editor an accessible of its own in place of QScintilla's, whose every caret move and
// edit counts the characters from the start of the text: seconds per key in a large script, with
// or without a screen reader. Ours finds character offsets through Scintilla's line character
// index (allocated once a screen reader asks), and tells a running screen reader of edits, caret
// moves and selections. Every TMemo calls this once it is built; the factory goes in on the first
// call, after QScintilla's own, and Qt asks the last factory installed first.
void InstallMemoAccessibility(TMemo* memo);

} // namespace platform

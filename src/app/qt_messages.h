// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

// Qt's messages from here on go through the program. While the window system is being opened
// they are held back: where it cannot be (no display could be reached), Qt's account of that,
// with its advice to reinstall, would be false, and the program says so in one line of its own
// instead, with exit code 1. A fatal message from Qt later (the display lost) ends the program in
// one line with exit code 1 too, instead of an abort and a core dump.
void HoldQtMessagesWhileOpeningDisplay();

// The window system is open: the messages held back are shown now, in order, as Qt would have
// shown them, and the ones that follow as they come.
void ShowHeldQtMessages();

} // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

namespace platform {

// Tells the user something in the program's message box (message_box.h), captioned with the
// application title, over the active window, with one OK button.
void ShowMessage(const QString& text);

} // namespace platform

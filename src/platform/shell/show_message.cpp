// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/show_message.h"

#include "platform/shell/application.h"

namespace platform {

// Asks TApplication for the box; the Information icon is the one choice made here.
void ShowMessage(const QString& text) {
    TApplication::ShowMessageBox(QMessageBox::Information, text);
}

} // namespace platform

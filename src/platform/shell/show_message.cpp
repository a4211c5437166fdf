// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/show_message.h"

#include "platform/shell/application.h"

#include <QMessageBox>

namespace platform {

void ShowMessage(const QString& text) {
    QWidget* active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Information, TApplication::Title(), text, QMessageBox::Ok, active);
    // A file name or a searched text is shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    TApplication::RunMessageBox(box);
    // The window the user searched from keeps the focus.
    if (active)
        active->activateWindow();
}

} // namespace platform

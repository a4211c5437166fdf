// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

namespace platform {

// The program's one message box, for its errors and for what it tells the user: its text shown
// exactly as given, never read as markup, and Ctrl+C copying caption, text and buttons between
// dashed lines, the way message boxes on the desktop this program comes from do it (Qt does this
// on Windows only). A long run of text with no place to break (a file name) wraps at any
// character when shown, rather than running past the box's edge; Ctrl+C still copies the text
// exactly. A text too long for the screen scrolls inside a box as tall as the screen allows, its
// button always in view.
class TMessageBox : public QMessageBox {
public:
    TMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* parent = nullptr);

    QString ClipboardText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitIntoScreen();

    QString m_text;
};

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/error_box.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace platform {

// A critical message box with one OK button that shows its text literally and, on the copy key,
// puts caption, text and button labels on the clipboard between dashed lines.
TErrorBox::TErrorBox(const QString& caption, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent) {
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
}

QString TErrorBox::ClipboardText() const {
    const QString dashes = QStringLiteral("---------------------------\n");
    QString buttonLine;
    // The ampersand only marks the access key, so a label "&OK" is copied as "OK" and three
    // spaces; the button keeps its own text.
    for (QAbstractButton* button : buttons())
        buttonLine += button->text().remove(QLatin1Char('&')) + QStringLiteral("   ");
    return dashes + windowTitle() + QLatin1Char('\n') + dashes + text() + QLatin1Char('\n') +
           dashes + buttonLine + QLatin1Char('\n') + dashes;
}

void TErrorBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        QGuiApplication::clipboard()->setText(ClipboardText());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

} // namespace platform

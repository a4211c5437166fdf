// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/message_box.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextBoundaryFinder>

namespace platform {
namespace {

// Runs up to this many characters wrap only where the text allows it, as words do.
constexpr qsizetype kLongestUnbrokenRun = 30;

// The text with a zero-width space after every character of each run longer than
// kLongestUnbrokenRun that has no place to break: Qt's label wraps only where the text allows
// it, and cuts such a run at the box's edge.
QString breakableAnywhere(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end > start; end = lines.toNextBoundary()) {
        const QString run = text.sliced(start, end - start);
        start = end;
        if (run.size() <= kLongestUnbrokenRun) {
            shown += run;
            continue;
        }
        // Between whole characters: a base letter keeps its marks, a pair its other half.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
        qsizetype from = 0;
        for (qsizetype to = characters.toNextBoundary(); to > from;
             to = characters.toNextBoundary()) {
            shown += QStringView(run).sliced(from, to - from);
            shown += QChar(0x200B);
            from = to;
        }
    }
    return shown;
}

} // namespace

TMessageBox::TMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* parent)
    : QMessageBox(icon, caption, text, QMessageBox::Ok, parent), m_text(text) {
    // A file name or a searched text is shown as it is, never read as markup.
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
}

void TMessageBox::showEvent(QShowEvent* event) {
    // Only the picture changes: before the box takes its size from the text.
    setText(breakableAnywhere(m_text));
    QMessageBox::showEvent(event);
}

QString TMessageBox::ClipboardText() const {
    const QString dashes = QStringLiteral("---------------------------\n");
    QString buttonLine;
    for (QAbstractButton* button : buttons())
        buttonLine += button->text().remove(QLatin1Char('&')) + QStringLiteral("   ");
    return dashes + windowTitle() + QLatin1Char('\n') + dashes + m_text + QLatin1Char('\n') +
           dashes + buttonLine + QLatin1Char('\n') + dashes;
}

void TMessageBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        QGuiApplication::clipboard()->setText(ClipboardText());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

} // namespace platform

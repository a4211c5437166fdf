// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/message_box.h"

#include "platform/shell/window_placement.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <algorithm>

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
    fitIntoScreen();
}

void TMessageBox::fitIntoScreen() {
    const QScreen* shownOn = screen();
    auto* grid = qobject_cast<QGridLayout*>(layout());
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!shownOn || !grid || !label || findChild<QScrollArea*>())
        return;
    const QMargins frame = FrameMargins(this);
    const int room = shownOn->availableGeometry().height() - frame.top() - frame.bottom();
    if (height() <= room)
        return;
    // The text is shown again in a scrolling area of fixed size in the label's place, the label
    // hidden: as wide as the label was plus the scroll bar, as tall as the screen leaves room
    // for. Qt sizes the box again on every change of its layout, and then gives the same size.
    grid->activate();
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setWidgetResizable(true);
    auto* scrolled = new QLabel(label->text());
    scrolled->setTextFormat(Qt::PlainText);
    scrolled->setWordWrap(true);
    scrolled->setAlignment(label->alignment());
    scrolled->setTextInteractionFlags(label->textInteractionFlags());
    scrolled->setContentsMargins(label->contentsMargins());
    area->setWidget(scrolled);
    const int bar = area->verticalScrollBar()->sizeHint().width();
    const int widest = shownOn->availableGeometry().width() - frame.left() - frame.right();
    const int grown = std::min(width() + bar, widest);
    area->setFixedSize(label->width() + grown - width(), label->height() - (height() - room));
    label->hide();
    grid->addWidget(area, row, column, rows, columns);
    area->show();
    setFixedSize(grown, room);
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

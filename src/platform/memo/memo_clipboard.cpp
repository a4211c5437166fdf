// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: the clipboard and the X primary selection follow the same rules. Text goes out with the
// host's line breaks (LF) and comes in with any line breaks made CR LF; every byte is kept, NUL
// and bytes that are not UTF-8 included. Scintilla's own primary selection would carry CR LF and
// its middle-click paste stopped at the first NUL, so both are taken over here.
#include "editing/line_breaks.h"
#include "platform/memo/memo.h"
#include "platform/memo/memo_mime.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>
#include <new>

namespace platform {
namespace {

// Raw bytes of a copy, so that bytes which are not valid UTF-8 survive a cut and paste inside
// the editor; other programs read the text/plain twin.
const QString kRawBytesMime = QStringLiteral("application/x-cgi-editor-bytes");

} // namespace

QMimeData* MemoMimeData(QByteArrayView bytes) {
    auto mime = std::make_unique<QMimeData>();
    mime->setText(QString::fromUtf8(editing::ToHostLineBreaks(bytes)));
    mime->setData(kRawBytesMime, bytes.toByteArray());
    return mime.release();
}

bool MemoCarriesText(const QMimeData* data) {
    return data && (data->hasFormat(kRawBytesMime) || data->hasText());
}

QByteArray MemoRawBytes(const QMimeData* data) {
    if (!data)
        return {};
    if (data->hasFormat(kRawBytesMime))
        return data->data(kRawBytesMime);
    return data->hasText() ? data->text().toUtf8() : QByteArray();
}

void TMemo::CopySelection() {
    if (SelLength() == 0)
        return;
    QGuiApplication::clipboard()->setMimeData(MemoMimeData(SelText()));
}

void TMemo::CutSelection() {
    if (SelLength() == 0)
        return;
    CopySelection();
    replaceRange(SelStart(), SelStart() + SelLength(), {});
}

void TMemo::PasteText() {
    pasteFrom(QClipboard::Clipboard);
}

void TMemo::pasteFrom(QClipboard::Mode mode) {
    const QByteArray bytes = MemoRawBytes(QGuiApplication::clipboard()->mimeData(mode));
    if (bytes.isEmpty())
        return;
    // Making the line breaks CR LF never shortens the text: a clipboard too large as it is
    // is refused before it is copied again.
    checkReplacementFits(SelLength(), bytes.size());
    const QByteArray text = editing::NormaliseLineBreaks(bytes);
    checkReplacementFits(SelLength(), text.size());
    replaceRange(SelStart(), SelStart() + SelLength(), text);
}

void TMemo::offerPrimarySelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection() || SelLength() == 0)
        return;
    try {
        clipboard->setMimeData(MemoMimeData(SelText()), QClipboard::Selection);
    } catch (const std::bad_alloc&) {
        // Selecting must never fail: a selection too large to copy is simply not offered.
    }
}

bool TMemo::middleClickPasted(QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
        !QGuiApplication::clipboard()->supportsSelection())
        return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const long position = sci(SCI_POSITIONFROMPOINT, static_cast<std::uintptr_t>(at.x()), at.y());
    sci(SCI_SETEMPTYSELECTION, static_cast<std::uintptr_t>(position));
    pasteFrom(QClipboard::Selection);
    return true;
}

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: the clipboard and the X primary selection follow the same rules. Text goes out with the
// host's line breaks (LF) and comes in with any line breaks made CR LF; every byte is kept, NUL
// and bytes that are not UTF-8 included. Scintilla's own primary selection would carry CR LF and
// its middle-click paste stopped at the first NUL, so both are taken over here; the offers of
// the editor's text are memo_offers.h.
#include "editing/line_breaks.h"
#include "platform/memo/memo.h"
#include "platform/operations/busy_gate.h"
#include "platform/selections/memo_mime.h"
#include "platform/selections/x_selection_read.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>

namespace platform {

void TMemo::CopySelection() {
    if (SelLength() == 0)
        return;
    QGuiApplication::clipboard()->setMimeData(m_offers.OfferToClipboard(
        SelStart(), SelStart() + SelLength(), TMemoOffers::KeepCopy::Later));
}

void TMemo::CutSelection() {
    if (SelLength() == 0)
        return;
    // The text goes at once, so its copy is taken first: without memory for it, or to hand it
    // over, the text and the clipboard stay as they were and the failure goes to the error box.
    std::unique_ptr<TMemoTextOffer> offer(m_offers.OfferToClipboard(
        SelStart(), SelStart() + SelLength(), TMemoOffers::KeepCopy::Now));
    QGuiApplication::clipboard()->setMimeData(offer.release());
    replaceRange(SelStart(), SelStart() + SelLength(), {});
}

void TMemo::PasteText() {
    pasteFrom(QClipboard::Clipboard);
}

void TMemo::pasteFrom(QClipboard::Mode mode) {
    // A paste is a command, refused while an operation runs.
    if (!TBusyGate::MayRunCommand())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const bool ours =
        mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    // Another program's text on X: Qt would wait for it on this thread and decode it, so it is
    // read here, as bytes, while the window goes on.
    if (!ours && QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (std::unique_ptr<TXSelectionRead> read = TXSelectionRead::Start(
                mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD", roomFor(SelLength())))
            return StartPasteFrom(std::move(read));
    }
    pasteBytes(MemoRawBytes(clipboard->mimeData(mode)));
}

void TMemo::StartPasteFrom(std::unique_ptr<TForeignTextRead> read) {
    const qsizetype start = SelStart();
    const qsizetype end = start + SelLength();
    m_pasting.Start(std::move(read), [this, start, end](QByteArrayView text) {
        checkReplacementFits(end - start, text.size());
        replaceRange(start, end, text);
    });
}

void TMemo::pasteBytes(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    // Making the line breaks CR LF never shortens the text: a clipboard too large as it is
    // is refused before it is copied again.
    checkReplacementFits(SelLength(), bytes.size());
    const QByteArray text = editing::NormaliseLineBreaks(bytes);
    checkReplacementFits(SelLength(), text.size());
    replaceRange(SelStart(), SelStart() + SelLength(), text);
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

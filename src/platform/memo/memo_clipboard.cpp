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
#include <vector>

namespace platform {

void TMemo::CopySelection() {
    if (SelLength() == 0)
        return;
    QGuiApplication::clipboard()->setMimeData(offerSelection());
}

QMimeData* TMemo::offerSelection() {
    auto* offer = new TMemoTextOffer(*this, SelStart(), SelStart() + SelLength());
    std::erase_if(m_offers, [](const QPointer<TMemoTextOffer>& held) { return held.isNull(); });
    m_offers.emplace_back(offer);
    return offer;
}

void TMemo::keepOffers() noexcept {
    // The clipboard and the primary selection usually hold the same range: one copy serves both.
    const TMemoTextOffer* previous = nullptr;
    for (const QPointer<TMemoTextOffer>& offer : m_offers) {
        if (offer) {
            offer->Keep(previous);
            previous = offer;
        }
    }
    m_offers.clear();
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
    clipboard->setMimeData(offerSelection(), QClipboard::Selection);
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

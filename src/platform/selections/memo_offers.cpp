// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/selections/memo_offers.h"

#include "platform/selections/memo_mime.h"

#include <QClipboard>
#include <QGuiApplication>
#include <memory>
#include <new>

namespace platform {
namespace {

using Sci = QsciScintillaBase;

} // namespace

TMemoOffers::TMemoOffers(QsciScintillaBase& editor) : m_editor(editor), sci(editor) {
    // Copies and the primary selection keep the text as it was when offered.
    connect(&editor, &Sci::SCN_MODIFIED, this, [this](int, int modification) {
        if (modification & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE))
            KeepAll();
    });
    connect(&editor, &Sci::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & Sci::SC_UPDATE_SELECTION)
            offerPrimarySelection();
    });
}

TMemoOffers::~TMemoOffers() {
    KeepAll();
}

TMemoTextOffer* TMemoOffers::Offer(qsizetype start, qsizetype end) {
    auto* offer = new TMemoTextOffer(m_editor, start, end);
    remember(offer);
    return offer;
}

TMemoTextOffer* TMemoOffers::OfferToClipboard(qsizetype start, qsizetype end, KeepCopy keep) {
    std::unique_ptr<TMemoTextOffer> offer(new TMemoTextOffer(m_editor, start, end));
    if (keep == KeepCopy::Now)
        offer->Keep();
    // With the copy in hand, if there is one: the reader converts while it is held.
    offer->CheckHandOverFits();
    remember(offer.get());
    return offer.release();
}

void TMemoOffers::remember(TMemoTextOffer* offer) {
    std::erase_if(m_offers, [](const QPointer<TMemoTextOffer>& held) { return held.isNull(); });
    m_offers.emplace_back(offer);
}

void TMemoOffers::KeepAll() noexcept {
    // The clipboard and the primary selection usually hold the same range: one copy serves both,
    // a Cut's, taken already, included.
    const TMemoTextOffer* previous = nullptr;
    for (const QPointer<TMemoTextOffer>& offer : m_offers) {
        if (offer && offer->IsKept())
            previous = offer;
    }
    bool lost = false;
    for (const QPointer<TMemoTextOffer>& offer : m_offers) {
        if (!offer || offer->IsKept())
            continue;
        try {
            offer->Keep(previous);
            previous = offer;
        } catch (const std::bad_alloc&) {
            // The change is under way and cannot be refused: the copy goes, and the user hears.
            offer->Withdraw();
            lost = true;
        }
    }
    m_offers.clear();
    if (lost)
        ReportUnhandedCopy();
}

void TMemoOffers::offerPrimarySelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const long start = sci(Sci::SCI_GETSELECTIONSTART);
    const long end = sci(Sci::SCI_GETSELECTIONEND);
    if (!clipboard->supportsSelection() || end == start)
        return;
    clipboard->setMimeData(Offer(start, end), QClipboard::Selection);
}

} // namespace platform

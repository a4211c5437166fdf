// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scintilla/scintilla_messages.h"

#include <QObject>
#include <QPointer>
#include <vector>

namespace platform {

class TMemoTextOffer;

// The editor's text as the clipboard and the X primary selection hold it: offers of a range
// that copy nothing until the text is about to change, when each is kept (copied) or, without
// the memory for it, withdrawn and the user told. The selection goes on the primary selection
// whenever it changes, as the clipboard gets a copy.
class TMemoOffers final : public QObject {
public:
    explicit TMemoOffers(QsciScintillaBase& editor);
    ~TMemoOffers() override;
    TMemoOffers(const TMemoOffers&) = delete;
    TMemoOffers& operator=(const TMemoOffers&) = delete;

    // A new offer of the bytes from start to end, kept once the text is about to change.
    TMemoTextOffer* Offer(qsizetype start, qsizetype end);
    // When an offer for the clipboard takes its copy: as any other, or at once (a Cut's).
    enum class KeepCopy { Later, Now };
    // A new offer for the clipboard, refused with std::bad_alloc, nothing offered, when the
    // memory it will take to hand the text to a program cannot be had now: the user hears when
    // copying, not later when another program asks to paste.
    TMemoTextOffer* OfferToClipboard(qsizetype start, qsizetype end, KeepCopy keep);
    // Copies every offer not kept yet, before the text changes or goes with its document.
    void KeepAll() noexcept;

private:
    void remember(TMemoTextOffer* offer);
    void offerPrimarySelection();

    QsciScintillaBase& m_editor;
    TScintillaMessages sci;
    // Offers not copied yet; the clipboard deletes those it no longer holds.
    std::vector<QPointer<TMemoTextOffer>> m_offers;
};

} // namespace platform

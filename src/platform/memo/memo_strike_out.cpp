// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo_strike_out.h"

namespace platform {
namespace {

using Sci = QsciScintillaBase;

} // namespace

// Keeps one indicator filled over the text while the line is on: Apply() fills or clears the whole
// length and records the choice in m_on, which the SCN_MODIFIED handler reads to decide whether
// inserted text is filled too.
TMemoStrikeOut::TMemoStrikeOut(QsciScintillaBase& editor) : sci(editor) {
    sci(Sci::SCI_INDICSETSTYLE, kIndicator, Sci::INDIC_STRIKE);
    // One range fill per insertion, never a walk over the text.
    connect(&editor, &Sci::SCN_MODIFIED, this,
            [this](int position, int modification, const char*, int length) {
                if (m_on && (modification & Sci::SC_MOD_INSERTTEXT)) {
                    sci(Sci::SCI_SETINDICATORCURRENT, kIndicator);
                    sci(Sci::SCI_INDICATORFILLRANGE, static_cast<std::uintptr_t>(position), length);
                }
            });
}

void TMemoStrikeOut::Apply(bool on, const QColor& color) {
    sci(Sci::SCI_INDICSETFORE, kIndicator, ScintillaColour(color));
    // Fill and clear act on whichever indicator is current, so it is chosen anew before each use.
    sci(Sci::SCI_SETINDICATORCURRENT, kIndicator);
    if (on)
        sci(Sci::SCI_INDICATORFILLRANGE, 0, sci(Sci::SCI_GETLENGTH));
    else
        sci(Sci::SCI_INDICATORCLEARRANGE, 0, sci(Sci::SCI_GETLENGTH));
    m_on = on;
}

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: the strike-out line. Scintilla's styles have bold, italic and underline but no
// strike-out, so an indicator over the whole text draws it.
#include "platform/memo/memo.h"

namespace platform {

void TMemo::configureStrikeOut() {
    sci(SCI_INDICSETSTYLE, kStrikeOutIndicator, INDIC_STRIKE);
    // New text takes the line too; one range fill per insertion, never a walk over the text.
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int modification, const char*, int length) {
                if (m_strikeOut && (modification & SC_MOD_INSERTTEXT)) {
                    sci(SCI_SETINDICATORCURRENT, kStrikeOutIndicator);
                    sci(SCI_INDICATORFILLRANGE, static_cast<std::uintptr_t>(position), length);
                }
            });
}

void TMemo::applyStrikeOut(bool on) {
    const QColor& color = m_fontColor;
    sci(SCI_INDICSETFORE, kStrikeOutIndicator,
        color.red() | (color.green() << 8) | (color.blue() << 16));
    sci(SCI_SETINDICATORCURRENT, kStrikeOutIndicator);
    if (on)
        sci(SCI_INDICATORFILLRANGE, 0, TextLength());
    else
        sci(SCI_INDICATORCLEARRANGE, 0, TextLength());
    m_strikeOut = on;
}

} // namespace platform

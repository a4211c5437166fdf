// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo_match_mark.h"

namespace platform {
namespace {

using Sci = QsciScintillaBase;

} // namespace

TMemoMatchMark::TMemoMatchMark(QsciScintillaBase& editor) : sci(editor) {
    sci(Sci::SCI_INDICSETSTYLE, kIndicator, Sci::INDIC_FULLBOX);
    sci(Sci::SCI_INDICSETALPHA, kIndicator, 110);
    sci(Sci::SCI_INDICSETOUTLINEALPHA, kIndicator, 220);
    sci(Sci::SCI_INDICSETUNDER, kIndicator, 1);
    connect(&editor, &Sci::SCN_MODIFIED, this, [this](int, int modification) {
        if (modification & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT))
            Clear();
    });
    connect(&editor, &Sci::SCN_UPDATEUI, this, &TMemoMatchMark::selectionMoved);
}

void TMemoMatchMark::SetColour(const QColor& highlight) {
    sci(Sci::SCI_INDICSETFORE, kIndicator, ScintillaColour(highlight));
}

void TMemoMatchMark::Mark(qsizetype start, qsizetype end) {
    Clear();
    sci(Sci::SCI_SETINDICATORCURRENT, kIndicator);
    sci(Sci::SCI_INDICATORFILLRANGE, static_cast<std::uintptr_t>(start), end - start);
    m_start = start;
    m_end = end;
}

void TMemoMatchMark::Clear() {
    // Cheap when there is no mark, which is every keystroke but the first after a search.
    if (m_start < 0)
        return;
    sci(Sci::SCI_SETINDICATORCURRENT, kIndicator);
    sci(Sci::SCI_INDICATORCLEARRANGE, 0, sci(Sci::SCI_GETLENGTH));
    m_start = m_end = -1;
}

void TMemoMatchMark::selectionMoved(int updated) {
    // A mark on text the user has moved away from would look like a selection that is not there.
    if ((updated & Sci::SC_UPDATE_SELECTION) && m_start >= 0 &&
        (sci(Sci::SCI_GETSELECTIONSTART) != m_start || sci(Sci::SCI_GETSELECTIONEND) != m_end))
        Clear();
}

} // namespace platform

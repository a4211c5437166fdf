// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo_changes.h"

namespace platform {
namespace {

using Sci = QsciScintillaBase;

constexpr int kBeforeChange = Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE;

} // namespace

TMemoChangeNotices::TMemoChangeNotices(QsciScintillaBase& editor) : m_editor(editor), sci(editor) {
    // The insert check lets the editor refuse what the user types past its capacity.
    sci(Sci::SCI_SETMODEVENTMASK, kBeforeChange | Sci::SC_MOD_INSERTCHECK);
    connect(&editor, &Sci::SCN_MODIFIED, this,
            [this](int position, int modification, const char*, int length) {
                if (modification & kBeforeChange)
                    noteChangeAhead(position, modification, length);
            });
}

void TMemoChangeNotices::noteChangeAhead(int position, int modification, int length) {
    // Scintilla has finished any change it announced before this one.
    AnnouncePending();
    const bool inserting = modification & Sci::SC_MOD_BEFOREINSERT;
    // How the change was made (typed, undone, redone, part of a group) carries over.
    const int how = modification & ~kBeforeChange;
    m_pending = PendingChange{position, length,
                              how | (inserting ? Sci::SC_MOD_INSERTTEXT : Sci::SC_MOD_DELETETEXT),
                              sci(Sci::SCI_GETLINECOUNT)};
}

void TMemoChangeNotices::AnnouncePending() {
    if (!m_pending)
        return;
    const PendingChange change = *m_pending;
    m_pending.reset();
    // The inserted bytes where Scintilla keeps them; a deletion has none left to show.
    const char* text = nullptr;
    if (change.modification & Sci::SC_MOD_INSERTTEXT && change.length > 0)
        text = sci.Range(change.position, change.length);
    const auto linesAdded = static_cast<int>(sci(Sci::SCI_GETLINECOUNT) - change.lineCountBefore);
    const auto line = static_cast<int>(
        sci(Sci::SCI_LINEFROMPOSITION, static_cast<std::uintptr_t>(change.position)));
    emit m_editor.SCN_MODIFIED(change.position, change.modification, text, change.length,
                               linesAdded, line, 0, 0, 0, 0);
    emit m_editor.SCEN_CHANGE();
}

} // namespace platform

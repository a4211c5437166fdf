// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: how the editor tells its listeners that its text changed.
//
// QScintilla answers Scintilla's own "text inserted" and "text deleted" notices by counting the
// characters from the start of the text to the change and converting the changed bytes to a
// QString, for a screen reader, whether or not one is running: about half a second per key at
// the end of a 100 MB script, and a copy of the whole text, twice over, on every load. So
// Scintilla is asked only for the notices sent before a change, which QScintilla leaves alone,
// and the editor announces each change itself, as the same SCN_MODIFIED signal, once the change
// is complete: when the next change begins, when the operation or event that made it returns,
// and before the text is painted.
#include "platform/memo/memo.h"

namespace platform {

void TMemo::configureChangeNotices() {
    sci(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_INSERTCHECK);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int modification, const char*, int length) {
                if (modification & SC_MOD_INSERTCHECK)
                    checkInsertion(length);
                if (modification & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))
                    noteChangeAhead(position, modification, length);
            });
}

void TMemo::noteChangeAhead(int position, int modification, int length) {
    // Copies and the primary selection keep the text as it was when offered.
    keepOffers();
    // Scintilla has finished any change it announced before this one.
    announcePendingChange();
    const bool inserting = modification & SC_MOD_BEFOREINSERT;
    // How the change was made (typed, undone, redone, part of a group) carries over.
    const int how = modification & ~(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE);
    m_pendingChange =
        PendingChange{position, length, how | (inserting ? SC_MOD_INSERTTEXT : SC_MOD_DELETETEXT),
                      sci(SCI_GETLINECOUNT)};
}

void TMemo::announcePendingChange() {
    if (!m_pendingChange)
        return;
    const PendingChange change = *m_pendingChange;
    m_pendingChange.reset();
    // The inserted bytes where Scintilla keeps them; a deletion has none left to show.
    const char* text = nullptr;
    if (change.modification & SC_MOD_INSERTTEXT && change.length > 0)
        text = reinterpret_cast<const char*>(
            sci(SCI_GETRANGEPOINTER, static_cast<std::uintptr_t>(change.position), change.length));
    const auto linesAdded = static_cast<int>(sci(SCI_GETLINECOUNT) - change.lineCountBefore);
    const auto line =
        static_cast<int>(sci(SCI_LINEFROMPOSITION, static_cast<std::uintptr_t>(change.position)));
    emit SCN_MODIFIED(change.position, change.modification, text, change.length, linesAdded, line,
                      0, 0, 0, 0);
    emit SCEN_CHANGE();
}

bool TMemo::viewportEvent(QEvent* event) {
    // A drop changes the text from here; a paint must show every change complete.
    announcePendingChange();
    // Mouse events and drops reach the program here: a failure is reported, never let escape.
    const bool handled = userEdit(
        [&] { return middleClickPasted(event) || QsciScintillaBase::viewportEvent(event); });
    announcePendingChange();
    return handled;
}

} // namespace platform

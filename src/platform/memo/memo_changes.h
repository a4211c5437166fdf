// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scintilla/scintilla_messages.h"

#include <QObject>
#include <optional>

namespace platform {

// How the editor tells its listeners that its text changed.
//
// QScintilla answers Scintilla's own "text inserted" and "text deleted" notices by counting the
// characters from the start of the text to the change and converting the changed bytes to a
// QString, for a screen reader, whether or not one is running: about half a second per key at
// the end of a 100 MB script, and a copy of the whole text, twice over, on every load. So
// Scintilla is asked only for the notices sent before a change, which QScintilla leaves alone,
// and the change is announced here, as the same SCN_MODIFIED signal, once it is complete: when
// the next change begins, and when the editor calls AnnouncePending (after the operation or
// event that made it returns, and before the text is painted).
class TMemoChangeNotices final : public QObject {
public:
    explicit TMemoChangeNotices(QsciScintillaBase& editor);

    // Announces the change Scintilla last began, if it is not announced yet.
    void AnnouncePending();
    // Drops the change Scintilla last began unannounced: the editor has announced it itself.
    void ForgetPending() { m_pending.reset(); }

private:
    void noteChangeAhead(int position, int modification, int length);

    struct PendingChange {
        int position;
        int length;
        int modification;
        long lineCountBefore;
    };

    QsciScintillaBase& m_editor;
    TScintillaMessages sci;
    std::optional<PendingChange> m_pending;
};

} // namespace platform

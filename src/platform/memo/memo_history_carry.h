// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scintilla/scintilla_messages.h"

#include <Qsci/qsciscintillabase.h>
#include <cstddef>
#include <vector>

namespace platform {

// The editor's text moved into a new document with other options, its undo history with it:
// Scintilla 3.10 keeps a history inside its document and cannot hand one to another. The old
// document is undone step by step in an editor of this class's own, hidden, which no listener of
// the real one hears, and what each step changed is noted (the bytes insertions brought, which
// the old history holds as well, until the old document goes); the new document starts from the
// oldest text and the steps are made in it again, oldest first, each as one step, the save point
// where it was and the steps that were undone undone again. Typing at the end of the history goes
// on joining the typing step before it. Nothing of this is quadratic: each step is made twice, as
// the user's Undo and Redo would.
class TUndoHistoryCarry final {
public:
    // The new document with `documentOptions`, `room` bytes to grow beyond the longest text of the
    // history, with the one reference the caller is to release once it shows it. The editor shows
    // its own document again, having heard nothing of the move, its selection and scrolled place
    // to set again. Without the memory for it, nullptr, the old document's text and history as
    // they were.
    static void* Carry(QsciScintillaBase& editor, long documentOptions, std::size_t room);

private:
    // A change as the user made it, oldest first: bytes put in at `position`, or taken out.
    struct Change {
        long position;
        long length;
        std::size_t bytes; // where an insertion's bytes start in m_inserted
        bool inserts;
    };
    // One undo step: `count` changes from `first`, in the order they were made.
    struct Step {
        std::size_t first;
        std::size_t count;
    };

    explicit TUndoHistoryCarry(QsciScintillaBase& hidden) : m_hidden(hidden), sci(hidden) {}
    void note(int position, int modification, int length) noexcept;
    // Undoes the old document to its oldest text, noting each step; false when a step could not
    // be noted.
    bool readHistory();
    // A document with the oldest text and room for the longest, or nullptr.
    void* newDocument(long documentOptions, std::size_t room) const;
    // Makes every step again in `fresh`, then undoes the `redone` ones; false unless that gave
    // the text's `length` without a failure.
    bool makeHistory(void* fresh, std::size_t redone, long length);
    void loseSavePoint();
    // Made as one step; `joinable` outside a group, as typing is, so that typing on joins it.
    void makeStep(const Step& step, bool joinable);
    bool typedStep(const Step& step) const;

    QsciScintillaBase& m_hidden;
    TScintillaMessages sci;
    std::vector<Change> m_changes;
    std::vector<char> m_inserted;
    // Newest first while the history is read, oldest first once it is.
    std::vector<Step> m_steps;
    // Whether the text differs from the saved one, at each state from the oldest.
    std::vector<bool> m_modified;
    long m_longest = 0;
    std::size_t m_undone = 0;
    bool m_reading = false;
    bool m_failed = false;
};

} // namespace platform

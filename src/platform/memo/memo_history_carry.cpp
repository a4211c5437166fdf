// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo_history_carry.h"

#include "editing/utf8_character.h"
#include "platform/memo/memo_held_text.h"
#include "platform/scintilla/scintilla_loader.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace platform {
namespace {

using Sci = QsciScintillaBase;

} // namespace

void* TUndoHistoryCarry::Carry(QsciScintillaBase& editor, long documentOptions, std::size_t room) {
    const TScintillaMessages shown(editor);
    QsciScintillaBase hidden;
    TUndoHistoryCarry carry(hidden);
    // Only the notices sent before a change, for which QScintilla converts nothing.
    carry.sci(Sci::SCI_SETMODEVENTMASK, Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE);
    QObject::connect(&hidden, &Sci::SCN_MODIFIED, &hidden,
                     [&carry](int position, int modification, const char*, int length) {
                         carry.note(position, modification, length);
                     });
    const auto old = static_cast<std::intptr_t>(shown(Sci::SCI_GETDOCPOINTER));
    shown(Sci::SCI_ADDREFDOCUMENT, 0, old);
    // The editor shows an empty document meanwhile, so that it hears nothing of the undoing.
    shown(Sci::SCI_SETDOCPOINTER, 0, 0);
    carry.sci(Sci::SCI_SETDOCPOINTER, 0, old);
    // An operation may hold the text still: the steps change it and give it back as it was.
    const long readOnly = carry.sci(Sci::SCI_GETREADONLY);
    carry.sci(Sci::SCI_SETREADONLY, 0);
    const long length = carry.sci(Sci::SCI_GETLENGTH);
    std::size_t redone = 0;
    while (carry.sci(Sci::SCI_CANREDO) != 0) {
        carry.sci(Sci::SCI_REDO);
        ++redone;
    }
    void* fresh = nullptr;
    try {
        if (carry.readHistory()) {
            fresh = carry.newDocument(documentOptions, room);
            if (fresh != nullptr && !carry.makeHistory(fresh, redone, length)) {
                carry.sci(Sci::SCI_SETDOCPOINTER, 0, old);
                shown(Sci::SCI_RELEASEDOCUMENT, 0, reinterpret_cast<std::intptr_t>(fresh));
                fresh = nullptr;
            }
        }
    } catch (const std::bad_alloc&) {
        carry.sci(Sci::SCI_SETDOCPOINTER, 0, old);
        if (fresh != nullptr)
            shown(Sci::SCI_RELEASEDOCUMENT, 0, reinterpret_cast<std::intptr_t>(fresh));
        fresh = nullptr;
    }
    if (fresh == nullptr) {
        // Back to where the user was: the buffers are as large as the history ever needed, so
        // this takes no memory.
        for (; carry.m_undone > 0; --carry.m_undone)
            carry.sci(Sci::SCI_REDO);
        for (; redone > 0; --redone)
            carry.sci(Sci::SCI_UNDO);
    }
    carry.sci(Sci::SCI_SETREADONLY, static_cast<std::uintptr_t>(readOnly));
    // The editor shows the old document again; the caller shows the new one as any new document
    // is shown (its notices, its character index).
    shown(Sci::SCI_SETDOCPOINTER, 0, old);
    carry.sci(Sci::SCI_SETDOCPOINTER, 0, 0);
    shown(Sci::SCI_RELEASEDOCUMENT, 0, old);
    return fresh;
}

void TUndoHistoryCarry::note(int position, int modification, int length) noexcept {
    if (!m_reading)
        return;
    // Undone, an insertion is a deletion ahead, and a deletion an insertion. An insertion's bytes
    // are still in the text when its undo is announced: they are copied here (its undo action
    // holds them too, until the old document goes).
    const bool inserts = (modification & Sci::SC_MOD_BEFOREDELETE) != 0;
    try {
        const std::size_t at = m_inserted.size();
        if (inserts) {
            const char* bytes = sci.Range(position, length);
            m_inserted.insert(m_inserted.end(), bytes, bytes + length);
        }
        m_changes.push_back({position, length, at, inserts});
    } catch (const std::bad_alloc&) {
        m_failed = true;
    }
}

bool TUndoHistoryCarry::readHistory() {
    m_modified.push_back(sci(Sci::SCI_GETMODIFY) != 0);
    m_longest = sci(Sci::SCI_GETLENGTH);
    m_reading = true;
    while (sci(Sci::SCI_CANUNDO) != 0) {
        const std::size_t first = m_changes.size();
        sci(Sci::SCI_UNDO);
        ++m_undone;
        // A step that changed nothing is one this editor never makes (a container's own).
        if (m_failed || m_changes.size() == first)
            break;
        std::reverse(m_changes.begin() + static_cast<std::ptrdiff_t>(first), m_changes.end());
        m_steps.push_back({first, m_changes.size() - first});
        m_modified.push_back(sci(Sci::SCI_GETMODIFY) != 0);
        m_longest = std::max(m_longest, sci(Sci::SCI_GETLENGTH));
    }
    m_reading = false;
    if (m_failed || sci(Sci::SCI_CANUNDO) != 0)
        return false;
    std::reverse(m_steps.begin(), m_steps.end());
    std::reverse(m_modified.begin(), m_modified.end());
    return true;
}

void* TUndoHistoryCarry::newDocument(long documentOptions, std::size_t room) const {
    const QByteArrayView oldest = HeldText(m_hidden);
    auto* loader = reinterpret_cast<Scintilla::ILoader*>(
        sci(Sci::SCI_CREATELOADER, static_cast<std::uintptr_t>(m_longest) + room, documentOptions));
    if (loader == nullptr)
        return nullptr;
    // In one piece: nothing can cancel this, and the room for the text is reserved already.
    if (LoaderAddData(loader, oldest.data(), oldest.size()) != Sci::SC_STATUS_OK) {
        LoaderRelease(loader);
        return nullptr;
    }
    return LoaderConvertToDocument(loader);
}

bool TUndoHistoryCarry::makeHistory(void* fresh, std::size_t redone, long length) {
    sci(Sci::SCI_SETDOCPOINTER, 0, reinterpret_cast<std::intptr_t>(fresh));
    sci(Sci::SCI_SETSTATUS, Sci::SC_STATUS_OK);
    sci(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    sci(Sci::SCI_SETUNDOCOLLECTION, 1);
    sci(Sci::SCI_EMPTYUNDOBUFFER); // the save point at the oldest text
    if (std::find(m_modified.begin(), m_modified.end(), false) == m_modified.end())
        loseSavePoint();
    for (std::size_t step = 0; step < m_steps.size(); ++step) {
        // Typing goes on joining the typing the user did last, as in the old document.
        const bool last = step + 1 == m_steps.size() && redone == 0;
        makeStep(m_steps[step], last && typedStep(m_steps[step]));
        if (!m_modified[step + 1])
            sci(Sci::SCI_SETSAVEPOINT);
    }
    for (std::size_t step = 0; step < redone; ++step)
        sci(Sci::SCI_UNDO);
    return sci(Sci::SCI_GETSTATUS) == Sci::SC_STATUS_OK && sci(Sci::SCI_GETLENGTH) == length;
}

void TUndoHistoryCarry::loseSavePoint() {
    // No state of the history is the saved text: a save point set after a change that is then
    // undone is lost once the next change is made, as in the old document.
    sci(Sci::SCI_SETEMPTYSELECTION, 0);
    sci(Sci::SCI_ADDTEXT, 1, reinterpret_cast<std::intptr_t>("x"));
    sci(Sci::SCI_SETSAVEPOINT);
    sci(Sci::SCI_UNDO);
}

void TUndoHistoryCarry::makeStep(const Step& step, bool joinable) {
    if (!joinable)
        sci(Sci::SCI_BEGINUNDOACTION);
    for (std::size_t at = step.first; at < step.first + step.count; ++at) {
        const Change& change = m_changes[at];
        const auto position = static_cast<std::uintptr_t>(change.position);
        if (change.inserts) {
            // Put in at the caret: no message inserts bytes that may hold a zero elsewhere
            // without making a step of its own.
            sci(Sci::SCI_SETEMPTYSELECTION, position);
            sci(Sci::SCI_ADDTEXT, static_cast<std::uintptr_t>(change.length),
                reinterpret_cast<std::intptr_t>(m_inserted.data() + change.bytes));
        } else {
            sci(Sci::SCI_DELETERANGE, position, change.length);
        }
    }
    if (!joinable)
        sci(Sci::SCI_ENDUNDOACTION);
}

bool TUndoHistoryCarry::typedStep(const Step& step) const {
    // Characters typed one after another, or deleted one by one with Backspace or Delete: what
    // Scintilla joins into one step as they are made, so that typing on joins it too.
    const Change* previous = nullptr;
    for (std::size_t at = step.first; at < step.first + step.count; ++at) {
        const Change& change = m_changes[at];
        if (change.inserts) {
            const char* text = m_inserted.data() + change.bytes;
            const bool lineBreak = change.length == 2 && std::memcmp(text, "\r\n", 2) == 0;
            if (!lineBreak &&
                (change.length < 1 ||
                 editing::ReadUtf8Character(text, change.length).width != change.length))
                return false;
            if (previous != nullptr &&
                (!previous->inserts || change.position != previous->position + previous->length))
                return false;
        } else {
            if (change.length < 1 || change.length > 4)
                return false;
            if (previous != nullptr && (previous->inserts || change.length > 2 ||
                                        (change.position != previous->position &&
                                         change.position + change.length != previous->position)))
                return false;
        }
        previous = &change;
    }
    return true;
}

} // namespace platform

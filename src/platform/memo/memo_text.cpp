// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: the text and the selection, the edits the program makes, a new document shown whole,
// and the capacity every edit is held to.
#include "editing/capacity.h"
#include "platform/files/file_errors.h"
#include "platform/loading/text_load.h"
#include "platform/memo/memo.h"
#include "platform/memo/memo_history_carry.h"

#include <QApplication>
#include <algorithm>

namespace platform {

QByteArray TMemo::Text() const {
    return rangeText(0, TextLength());
}

qsizetype TMemo::TextLength() const {
    return sci(SCI_GETLENGTH);
}

QByteArray TMemo::rangeText(qsizetype start, qsizetype end) const {
    if (end <= start)
        return {};
    return QByteArray(sci.Range(start, end - start), end - start);
}

void TMemo::SetText(QByteArrayView text) {
    sci(SCI_SETUNDOCOLLECTION, 0);
    sci(SCI_CLEARALL);
    const long options = TLongLineStyles::DocumentOptionsFor(text);
    if (documentHasStyles() != TLongLineStyles::HasStyles(options)) {
        useEmptyDocument(options);
        sci(SCI_SETUNDOCOLLECTION, 0);
    }
    sci(SCI_ALLOCATE, static_cast<std::uintptr_t>(text.size() + RoomToType(text.size())));
    sci(SCI_ADDTEXT, static_cast<std::uintptr_t>(text.size()),
        reinterpret_cast<std::intptr_t>(text.data()));
    sci(SCI_SETUNDOCOLLECTION, 1);
    sci(SCI_EMPTYUNDOBUFFER);
    sci(SCI_SETEMPTYSELECTION, 0);
    m_longLineStyles.StyleShownLines();
    sci(SCI_SCROLLCARET);
    m_changes.AnnouncePending();
}

QStringList TMemo::Lines() const {
    QStringList lines = QString::fromUtf8(Text()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TMemo::SetLines(const QStringList& lines) {
    QByteArray text;
    for (const QString& line : lines)
        text += line.toUtf8() + "\r\n";
    SetText(text);
}

qsizetype TMemo::SelStart() const {
    return sci(SCI_GETSELECTIONSTART);
}

qsizetype TMemo::SelLength() const {
    return sci(SCI_GETSELECTIONEND) - SelStart();
}

void TMemo::SetSelection(qsizetype start, qsizetype length) {
    sci(SCI_SETSEL, static_cast<std::uintptr_t>(start), start + length);
}

void TMemo::GoToLine(qsizetype line) {
    const qsizetype lines = sci(SCI_GETLINECOUNT);
    // Scintilla counts an empty line after the final line break, which no file has.
    const bool endsInBreak =
        lines > 1 &&
        sci(SCI_POSITIONFROMLINE, static_cast<std::uintptr_t>(lines - 1)) == TextLength();
    const qsizetype last = endsInBreak ? lines - 2 : lines - 1;
    sci(SCI_GOTOLINE, static_cast<std::uintptr_t>(std::clamp<qsizetype>(line - 1, 0, last)));
}

void TMemo::SelectAll() {
    // Scintilla's own Select All has QScintilla copy the whole text twice for the X primary
    // selection (seconds for a 256 MiB script); SCI_SETSELECTION sets the same selection without
    // that, and the selection is then offered as any other, copied only if the text changes.
    sci(SCI_SETSELECTION, 0, sci(SCI_GETLENGTH));
    emit SCN_UPDATEUI(SC_UPDATE_SELECTION);
}

QByteArray TMemo::SelText() const {
    return rangeText(SelStart(), SelStart() + SelLength());
}

void TMemo::ClearText() {
    SetText({});
}

void TMemo::replaceRange(qsizetype start, qsizetype end, QByteArrayView text) {
    sci(SCI_SETTARGETRANGE, static_cast<std::uintptr_t>(start), end);
    // Scintilla asserts on a null text even when its length is 0, as when cutting.
    const char* bytes = text.isEmpty() ? "" : text.data();
    sci(SCI_REPLACETARGET, static_cast<std::uintptr_t>(text.size()),
        reinterpret_cast<std::intptr_t>(bytes));
    sci(SCI_SETEMPTYSELECTION, static_cast<std::uintptr_t>(start + text.size()));
    sci(SCI_SCROLLCARET);
    m_changes.AnnouncePending();
}

void TMemo::ReplaceSelection(QByteArrayView text) {
    checkReplacementFits(SelLength(), text.size());
    // The replacement is not undoable, and the history before it no longer fits the text, so
    // the undo history goes with it.
    sci(SCI_SETUNDOCOLLECTION, 0);
    replaceRange(SelStart(), SelStart() + SelLength(), text);
    sci(SCI_SETUNDOCOLLECTION, 1);
    sci(SCI_EMPTYUNDOBUFFER);
}

bool TMemo::CanUndo() const {
    return sci(SCI_CANUNDO) != 0;
}

// A text of one look needs no style byte per character, except for its long lines
// (long_line_styles.h). The document is swapped while empty, so no listener has anything to hear
// of it.
void TMemo::useEmptyDocument(long options) {
    const bool characterIndex = sci(SCI_GETLINECHARACTERINDEX) != SC_LINECHARACTERINDEX_NONE;
    const long document = sci(SCI_CREATEDOCUMENT, 0, options);
    sci(SCI_SETDOCPOINTER, 0, document);
    sci(SCI_RELEASEDOCUMENT, 0, document);
    setUpDocument();
    if (characterIndex)
        sci(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF32);
}

// An edit gave a text too large to carry style bytes without one (NeedsStyleBytes) its first
// long line: the same text goes into a document with a style byte per character, with its undo
// history, the caret, the selection and the scrolled place as they were. Without the memory for
// the copy the text stays where it is, its long line laid out as Scintilla cuts it.
void TMemo::useStyledDocument() {
    if (documentHasStyles() || LoadOperation().IsRunning() || SaveOperation().IsRunning())
        return;
    m_changes.AnnouncePending();
    const long anchor = sci(SCI_GETANCHOR);
    const long caret = sci(SCI_GETCURRENTPOS);
    const long firstLine = sci(SCI_GETFIRSTVISIBLELINE);
    const long xOffset = sci(SCI_GETXOFFSET);
    setUpdatesEnabled(false);
    void* document = TUndoHistoryCarry::Carry(*this, TLongLineStyles::DocumentOptions(true),
                                              static_cast<std::size_t>(RoomToType(TextLength())));
    if (document != nullptr)
        showDocument(document, History::Kept);
    sci(SCI_SETSEL, static_cast<std::uintptr_t>(anchor), caret);
    sci(SCI_SETFIRSTVISIBLELINE, static_cast<std::uintptr_t>(firstLine));
    sci(SCI_SETXOFFSET, static_cast<std::uintptr_t>(xOffset));
    m_longLineStyles.StyleShownLines();
    setUpdatesEnabled(true);
}

bool TMemo::documentHasStyles() const {
    return TLongLineStyles::HasStyles(sci(SCI_GETDOCUMENTOPTIONS));
}

void TMemo::setUpDocument() {
    sci(SCI_SETCODEPAGE, SC_CP_UTF8);
    // Return inserts CR LF, the line break of every script this editor writes.
    sci(SCI_SETEOLMODE, SC_EOL_CRLF);
}

void TMemo::showDocument(void* document, History history) {
    const bool characterIndex = sci(SCI_GETLINECHARACTERINDEX) != SC_LINECHARACTERINDEX_NONE;
    const long oldLength = sci(SCI_GETLENGTH);
    const long oldLines = sci(SCI_GETLINECOUNT);
    setUpdatesEnabled(false);
    m_offers.KeepAll(); // the old text goes with its document
    // Listeners hear of the swap as of the deletion of the old text and the insertion of the
    // new, as when the text is set; Scintilla itself says nothing of a new document.
    m_changes.AnnouncePending();
    if (oldLength > 0) {
        emit SCN_MODIFIED(0, SC_MOD_BEFOREDELETE, nullptr, static_cast<int>(oldLength), 0, 0, 0, 0,
                          0, 0);
        m_changes.ForgetPending();
    }
    sci(SCI_SETDOCPOINTER, 0, reinterpret_cast<std::intptr_t>(document));
    sci(SCI_RELEASEDOCUMENT, 0, reinterpret_cast<std::intptr_t>(document));
    if (oldLength > 0)
        emit SCN_MODIFIED(0, SC_MOD_DELETETEXT, nullptr, static_cast<int>(oldLength),
                          static_cast<int>(1 - oldLines), 0, 0, 0, 0, 0);
    setUpDocument();
    if (characterIndex)
        sci(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF32);
    if (history == History::Emptied) {
        sci(SCI_SETUNDOCOLLECTION, 1);
        sci(SCI_EMPTYUNDOBUFFER);
    }
    sci(SCI_SETSCROLLWIDTH, 1);
    // A text kept through the swap keeps its place too, which the caller gives back and styles.
    if (history == History::Emptied) {
        sci(SCI_SETEMPTYSELECTION, 0);
        m_longLineStyles.StyleShownLines();
        sci(SCI_SCROLLCARET);
    }
    const long length = sci(SCI_GETLENGTH);
    if (length > 0)
        emit SCN_MODIFIED(0, SC_MOD_INSERTTEXT, sci.Range(0, length), static_cast<int>(length),
                          static_cast<int>(sci(SCI_GETLINECOUNT) - 1), 0, 0, 0, 0, 0);
    if (oldLength > 0 || length > 0)
        emit SCEN_CHANGE();
    setUpdatesEnabled(true);
}

// The capacity holds for every way the text grows. A paste, a drop from another program or a
// replacement that would take the text past it is refused as a whole, with the editor unchanged;
// typing, an input method or a drag within the editor at the capacity is refused with a beep, as
// an edit control does when full. Every way in, and where each is checked: "When the text is full"
// in this folder's README.md.
void TMemo::checkReplacementFits(qsizetype replaced, qsizetype inserted) const {
    if (!editing::FitsIn(inserted, roomFor(replaced)))
        file_errors::ThrowTooLarge();
}

void TMemo::checkInsertion(int length) {
    if (!m_userEditing || editing::FitsIn(length, roomFor(0)))
        return;
    sci(SCI_CHANGEINSERTION, 0, reinterpret_cast<std::intptr_t>(""));
    QApplication::beep();
}

} // namespace platform

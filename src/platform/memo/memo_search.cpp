// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: finding text; the match found is selected and marked (memo_match_mark.h).
#include "editing/line_breaks.h"
#include "editing/utf8_character.h"
#include "platform/memo/memo.h"
#include "platform/memo/memo_held_text.h"

#include <QList>

namespace platform {
namespace {

// Scintilla, when it ignores case, folds ASCII letters only. Text holding any other letter with
// a case is searched by the code below instead, with Unicode case folding.
bool hasFoldableBeyondAscii(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (c >= 0x80 && (QChar::toCaseFolded(c) != c || QChar::toUpper(c) != c))
            return true;
    return false;
}

// Where a match of the folded characters starting at bytes[at] ends, or -1.
qsizetype foldedMatchEnd(QByteArrayView bytes, qsizetype at, const QList<char32_t>& folded) {
    for (const char32_t wanted : folded) {
        if (at >= bytes.size())
            return -1;
        // A byte that is not UTF-8 equals only itself, and the wanted text holds none.
        const editing::Utf8Character c =
            editing::ReadUtf8Character(bytes.data() + at, bytes.size() - at);
        if (!c.valid || QChar::toCaseFolded(c.codePoint) != wanted)
            return -1;
        at += c.width;
    }
    return at;
}

} // namespace

bool TMemo::FindText(const QString& text, const TFindOptions& options) {
    // The text may hold line breaks of any kind; the editor's are CR LF.
    const QByteArray wanted = editing::NormaliseLineBreaks(text.toUtf8());
    if (wanted.isEmpty())
        return false;
    const qsizetype from = options.down ? SelStart() + SelLength() : SelStart();
    const qsizetype to = options.down ? TextLength() : 0;
    if (!options.matchCase && hasFoldableBeyondAscii(text))
        return findFolded(text, options, from);
    int flags = 0;
    if (options.matchCase)
        flags |= SCFIND_MATCHCASE;
    if (options.wholeWord)
        flags |= SCFIND_WHOLEWORD;
    sci(SCI_SETSEARCHFLAGS, static_cast<std::uintptr_t>(flags));
    // A target running backwards makes Scintilla search up, for a match that ends by "from".
    sci(SCI_SETTARGETRANGE, static_cast<std::uintptr_t>(from), to);
    const long start = sci(SCI_SEARCHINTARGET, static_cast<std::uintptr_t>(wanted.size()),
                           reinterpret_cast<std::intptr_t>(wanted.constData()));
    if (start < 0)
        return false;
    selectMatch(start, sci(SCI_GETTARGETEND));
    return true;
}

bool TMemo::findFolded(const QString& text, const TFindOptions& options, qsizetype from) {
    QList<char32_t> folded;
    const QString needle = QString::fromUtf8(editing::NormaliseLineBreaks(text.toUtf8()));
    for (const char32_t c : needle.toUcs4())
        folded.append(QChar::toCaseFolded(c));
    // One contiguous view of the text, without copying it.
    const QByteArrayView bytes = HeldText(*this);
    // The end of a match starting at start that obeys the options, or -1.
    const auto matchEnd = [&](qsizetype start) {
        const qsizetype end = foldedMatchEnd(bytes, start, folded);
        if (end < 0 || (!options.down && end > from))
            return qsizetype{-1};
        if (options.wholeWord && !sci(SCI_ISRANGEWORD, static_cast<std::uintptr_t>(start), end))
            return qsizetype{-1};
        return end;
    };
    const qsizetype step = options.down ? 1 : -1;
    for (qsizetype start = options.down ? from : from - 1; start >= 0 && start < bytes.size();
         start += step) {
        if (const qsizetype end = matchEnd(start); end >= 0) {
            selectMatch(start, end);
            return true;
        }
    }
    return false;
}

void TMemo::selectMatch(qsizetype start, qsizetype end) {
    sci(SCI_SETSEL, static_cast<std::uintptr_t>(start), end);
    // The whole match in view if it fits, its start in any case.
    sci(SCI_SCROLLRANGE, static_cast<std::uintptr_t>(end), start);
    m_matchMark.Mark(start, end);
}

} // namespace platform

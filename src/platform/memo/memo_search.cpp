// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: finding text, and the mark that keeps the last match visible while the find dialog
// has the focus (the editor hides its own selection then).
#include "editing/line_breaks.h"
#include "platform/memo/memo.h"
#include "platform/memo/utf8_reader.h"

#include <QGuiApplication>
#include <QList>
#include <QPalette>

namespace platform {
namespace {

int bgr(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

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
        const Utf8Character c = ReadUtf8Character(bytes.data() + at, bytes.size() - at);
        if (!c.valid || QChar::toCaseFolded(c.codePoint) != wanted)
            return -1;
        at += c.width;
    }
    return at;
}

} // namespace

void TMemo::configureMatchMark() {
    // A translucent box in the selection colour, drawn under the text.
    const QColor highlight =
        QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    sci(SCI_INDICSETSTYLE, kMatchIndicator, INDIC_FULLBOX);
    sci(SCI_INDICSETFORE, kMatchIndicator, bgr(highlight));
    sci(SCI_INDICSETALPHA, kMatchIndicator, 110);
    sci(SCI_INDICSETOUTLINEALPHA, kMatchIndicator, 220);
    sci(SCI_INDICSETUNDER, kMatchIndicator, 1);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, [this](int, int modification) {
        if (modification & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT))
            clearMatch();
    });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &TMemo::selectionMoved);
}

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
    const QByteArrayView bytes(reinterpret_cast<const char*>(sci(SCI_GETCHARACTERPOINTER)),
                               TextLength());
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
    markMatch(start, end);
}

void TMemo::markMatch(qsizetype start, qsizetype end) {
    clearMatch();
    sci(SCI_SETINDICATORCURRENT, kMatchIndicator);
    sci(SCI_INDICATORFILLRANGE, static_cast<std::uintptr_t>(start), end - start);
    m_matchStart = start;
    m_matchEnd = end;
}

void TMemo::clearMatch() {
    // Cheap when there is no mark, which is every keystroke but the first after a search.
    if (m_matchStart < 0)
        return;
    sci(SCI_SETINDICATORCURRENT, kMatchIndicator);
    sci(SCI_INDICATORCLEARRANGE, 0, TextLength());
    m_matchStart = m_matchEnd = -1;
}

void TMemo::selectionMoved(int updated) {
    // A mark on text the user has moved away from would look like a selection that is not there.
    if ((updated & SC_UPDATE_SELECTION) && m_matchStart >= 0 &&
        (SelStart() != m_matchStart || SelStart() + SelLength() != m_matchEnd))
        clearMatch();
}

} // namespace platform

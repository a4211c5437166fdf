// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo_characters.h"

#include "editing/utf8_character.h"

#include <Qsci/qsciscintillabase.h>
#include <algorithm>

namespace platform {
namespace {

// Counts whole code points, so an emoji is one character here although it takes 4 bytes in the
// editor and 2 units in a QString.
constexpr long kUtf32 = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32;

} // namespace

TMemoCharacters::TMemoCharacters(const QsciScintillaBase& editor) : sci(editor) {
    // The index costs four bytes a line and is kept up to date on every edit, so it is made on
    // the first question about characters, not when Qt makes the accessible (it does so whenever
    // the window shows). Scintilla counts references to it; one is enough for the editor's life.
    if ((sci(QsciScintillaBase::SCI_GETLINECHARACTERINDEX) & kUtf32) == 0)
        sci(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX, kUtf32);
}

int TMemoCharacters::LineCount() const {
    return static_cast<int>(sci(QsciScintillaBase::SCI_GETLINECOUNT));
}

qsizetype TMemoCharacters::linePosition(int line) const {
    return sci(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<std::uintptr_t>(line));
}

int TMemoCharacters::LineStart(int line) const {
    return static_cast<int>(sci(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE,
                                static_cast<std::uintptr_t>(line), kUtf32));
}

// A negative offset would turn into a huge number in the unsigned argument, so it is raised to 0
// first.
int TMemoCharacters::LineOf(int offset) const {
    return static_cast<int>(sci(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION,
                                static_cast<std::uintptr_t>(std::max(offset, 0)), kUtf32));
}

// Lines count from 0, so LineCount() names the line after the last, whose start is the end of the
// text.
int TMemoCharacters::Count() const {
    return LineStart(LineCount());
}

// Adds the characters between the line's start and the position to the offset at which the line
// starts. On a line starting at offset 10, the position after "aé" is 3 bytes in, and two steps
// give 12.
int TMemoCharacters::OffsetOf(qsizetype position) const {
    position = std::clamp<qsizetype>(position, 0, sci(QsciScintillaBase::SCI_GETLENGTH));
    const auto line = static_cast<int>(
        sci(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<std::uintptr_t>(position)));
    const qsizetype lineStart = linePosition(line);
    const char* bytes = sci.Range(lineStart, position - lineStart);
    int offset = LineStart(line);
    for (qsizetype at = 0; at < position - lineStart; ++offset)
        at += editing::ReadUtf8Character(bytes + at, position - lineStart - at).width;
    return offset;
}

qsizetype TMemoCharacters::PositionOf(int offset) const {
    // Clamping to Count(), not one less, keeps the end of the text a valid place for the caret.
    offset = std::clamp(offset, 0, Count());
    const int line = LineOf(offset);
    const qsizetype lineStart = linePosition(line);
    // After the last line there may be no next position to ask for; an answer below this line's
    // start means that, and the text's length is used.
    const qsizetype lineEnd = linePosition(line + 1) >= lineStart
                                  ? linePosition(line + 1)
                                  : sci(QsciScintillaBase::SCI_GETLENGTH);
    const char* bytes = sci.Range(lineStart, lineEnd - lineStart);
    qsizetype at = 0;
    // The reverse of OffsetOf: bytes are added up until enough characters have passed. The second
    // bound stops the walk at the line's end.
    for (int walked = LineStart(line); walked < offset && at < lineEnd - lineStart; ++walked)
        at += editing::ReadUtf8Character(bytes + at, lineEnd - lineStart - at).width;
    return lineStart + at;
}

QString TMemoCharacters::Text(qsizetype start, qsizetype end, std::vector<int>* utf16Starts) const {
    QString text;
    if (end > start) {
        const char* bytes = sci.Range(start, end - start);
        // The byte count is always enough: no character takes more UTF-16 units than it has bytes.
        text.reserve(end - start);
        for (qsizetype at = 0; at < end - start;) {
            const editing::Utf8Character character =
                editing::ReadUtf8Character(bytes + at, end - start - at);
            // Noted before the character is appended, as one outside the basic plane takes two
            // units: "a", an emoji and "b" give 0, 1, 3 and the final length 4.
            if (utf16Starts)
                utf16Starts->push_back(static_cast<int>(text.size()));
            text.append(QChar::fromUcs4(character.codePoint));
            at += character.width;
        }
    }
    // Also done for an empty range, so the list always has one entry more than there are
    // characters.
    if (utf16Starts)
        utf16Starts->push_back(static_cast<int>(text.size()));
    return text;
}

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo_characters.h"

#include "platform/memo/utf8_reader.h"

#include <Qsci/qsciscintillabase.h>
#include <algorithm>

namespace platform {
namespace {

constexpr long kUtf32 = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32;

} // namespace

TMemoCharacters::TMemoCharacters(const QsciScintillaBase& editor) : m_editor(editor) {
    // The index costs four bytes a line and is kept up to date on every edit, so it is made on
    // the first question about characters, not when Qt makes the accessible (it does so whenever
    // the window shows). Scintilla counts references to it; one is enough for the editor's life.
    if ((send(QsciScintillaBase::SCI_GETLINECHARACTERINDEX) & kUtf32) == 0)
        send(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX, kUtf32);
}

long TMemoCharacters::send(unsigned int message, unsigned long wParam, long lParam) const {
    return m_editor.SendScintilla(message, wParam, lParam);
}

const char* TMemoCharacters::bytesAt(qsizetype start, qsizetype length) const {
    return reinterpret_cast<const char*>(send(QsciScintillaBase::SCI_GETRANGEPOINTER,
                                              static_cast<unsigned long>(start),
                                              static_cast<long>(length)));
}

int TMemoCharacters::LineCount() const {
    return static_cast<int>(send(QsciScintillaBase::SCI_GETLINECOUNT));
}

qsizetype TMemoCharacters::linePosition(int line) const {
    return send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

int TMemoCharacters::LineStart(int line) const {
    return static_cast<int>(send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE,
                                 static_cast<unsigned long>(line), kUtf32));
}

int TMemoCharacters::LineOf(int offset) const {
    return static_cast<int>(send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION,
                                 static_cast<unsigned long>(std::max(offset, 0)), kUtf32));
}

int TMemoCharacters::Count() const {
    return LineStart(LineCount());
}

int TMemoCharacters::OffsetOf(qsizetype position) const {
    position = std::clamp<qsizetype>(position, 0, send(QsciScintillaBase::SCI_GETLENGTH));
    const auto line = static_cast<int>(
        send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
    const qsizetype lineStart = linePosition(line);
    const char* bytes = bytesAt(lineStart, position - lineStart);
    int offset = LineStart(line);
    for (qsizetype at = 0; at < position - lineStart; ++offset)
        at += ReadUtf8Character(bytes + at, position - lineStart - at).width;
    return offset;
}

qsizetype TMemoCharacters::PositionOf(int offset) const {
    offset = std::clamp(offset, 0, Count());
    const int line = LineOf(offset);
    const qsizetype lineStart = linePosition(line);
    const qsizetype lineEnd = linePosition(line + 1) >= lineStart
                                  ? linePosition(line + 1)
                                  : send(QsciScintillaBase::SCI_GETLENGTH);
    const char* bytes = bytesAt(lineStart, lineEnd - lineStart);
    qsizetype at = 0;
    for (int walked = LineStart(line); walked < offset && at < lineEnd - lineStart; ++walked)
        at += ReadUtf8Character(bytes + at, lineEnd - lineStart - at).width;
    return lineStart + at;
}

QString TMemoCharacters::Text(qsizetype start, qsizetype end, std::vector<int>* utf16Starts) const {
    QString text;
    if (end > start) {
        const char* bytes = bytesAt(start, end - start);
        text.reserve(end - start);
        for (qsizetype at = 0; at < end - start;) {
            const Utf8Character character = ReadUtf8Character(bytes + at, end - start - at);
            if (utf16Starts)
                utf16Starts->push_back(static_cast<int>(text.size()));
            text.append(QChar::fromUcs4(character.codePoint));
            at += character.width;
        }
    }
    if (utf16Starts)
        utf16Starts->push_back(static_cast<int>(text.size()));
    return text;
}

} // namespace platform

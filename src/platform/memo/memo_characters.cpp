#include "platform/memo/memo_characters.h"

#include <Qsci/qsciscintillabase.h>
#include <algorithm>

namespace platform {
namespace {

constexpr long kUtf32 = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32;
constexpr Utf8Character kInvalidByte{1, U'\uFFFD'};

bool IsTrail(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// How many bytes a lead byte announces; 0 for a byte that cannot start a sequence (a trail byte,
// the overlong leads C0 and C1, and everything above F4).
int SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

Utf8Character ReadUtf8Character(const char* bytes, qsizetype available) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    if (b[0] < 0x80)
        return {1, b[0]};
    const int length = SequenceLength(b[0]);
    if (length == 0 || length > available)
        return kInvalidByte;
    for (int i = 1; i < length; ++i) {
        if (!IsTrail(b[i]))
            return kInvalidByte;
    }
    // The same rules as Scintilla's own counting, so that offsets agree with its line index:
    // overlong forms, surrogates and code points past U+10FFFF are bytes, not characters.
    if (length == 2)
        return {2, static_cast<char32_t>(((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu))};
    if (length == 3) {
        if ((b[0] == 0xE0 && b[1] < 0xA0) || (b[0] == 0xED && b[1] >= 0xA0))
            return kInvalidByte;
        return {3, static_cast<char32_t>(((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) |
                                         (b[2] & 0x3Fu))};
    }
    if ((b[0] == 0xF0 && b[1] < 0x90) || (b[0] == 0xF4 && b[1] >= 0x90))
        return kInvalidByte;
    return {4, static_cast<char32_t>(((b[0] & 0x07u) << 18) | ((b[1] & 0x3Fu) << 12) |
                                     ((b[2] & 0x3Fu) << 6) | (b[3] & 0x3Fu))};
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo_text_boundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The lines around an offset, decoded, for the word, sentence and character rules, which need
// the neighbourhood of an offset but never the whole text.
class TextWindow {
public:
    TextWindow(const TMemoCharacters& characters, int offset, int reach) {
        const int line = characters.LineOf(offset);
        const int first = std::max(line - reach, 0);
        const int last = std::min(line + reach + 1, characters.LineCount());
        m_reachesStart = first == 0;
        m_reachesEnd = last == characters.LineCount();
        m_firstOffset = characters.LineStart(first);
        m_text = characters.Text(characters.PositionOf(m_firstOffset),
                                 characters.PositionOf(characters.LineStart(last)), &m_starts);
    }

    const QString& Text() const { return m_text; }
    int Size() const { return static_cast<int>(m_text.size()); }
    bool ReachesStart() const { return m_reachesStart; }
    bool ReachesEnd() const { return m_reachesEnd; }

    int Utf16Of(int offset) const {
        return m_starts[static_cast<std::size_t>(
            std::clamp(offset - m_firstOffset, 0, static_cast<int>(m_starts.size()) - 1))];
    }
    int OffsetOf(int utf16) const {
        const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), utf16);
        return m_firstOffset + static_cast<int>(after - m_starts.begin()) - 1;
    }

private:
    int m_firstOffset = 0;
    bool m_reachesStart = false;
    bool m_reachesEnd = false;
    QString m_text;
    std::vector<int> m_starts;
};

// Where an item (grapheme, word or sentence) begins or ends, as Qt's own text widgets tell a
// screen reader: boundaries that only separate two non-items (a space and a sign) do not count.
bool IsItemEdge(const QTextBoundaryFinder& finder) {
    return finder.boundaryReasons() &
           (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

int EdgeAtOrBefore(QTextBoundaryFinder& finder, int at) {
    finder.setPosition(at);
    while (!(finder.isAtBoundary() && IsItemEdge(finder))) {
        if (finder.toPreviousBoundary() <= 0)
            return 0;
    }
    return static_cast<int>(finder.position());
}

int EdgeAfter(QTextBoundaryFinder& finder, int at, int end) {
    finder.setPosition(at);
    do {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0 || next >= end)
            return end;
    } while (!IsItemEdge(finder));
    return static_cast<int>(finder.position());
}

std::optional<QTextBoundaryFinder::BoundaryType> FinderType(QAccessible::TextBoundaryType type) {
    switch (type) {
    case QAccessible::CharBoundary:
        return QTextBoundaryFinder::Grapheme;
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return std::nullopt;
    }
}

// The item before, at or after a position, as UTF-16 indexes into the finder's text.
std::pair<int, int> ItemSpan(TextSide side, QTextBoundaryFinder& finder, int at, int size) {
    switch (side) {
    case TextSide::Before: {
        const int end = EdgeAtOrBefore(finder, at);
        return {end > 0 ? EdgeAtOrBefore(finder, end - 1) : 0, end};
    }
    case TextSide::At: {
        const int start = EdgeAtOrBefore(finder, at);
        return {start, EdgeAfter(finder, start, size)};
    }
    case TextSide::After: {
        const int start = EdgeAfter(finder, at, size);
        return {start, EdgeAfter(finder, start, size)};
    }
    }
    return {0, 0};
}

// A line is what Scintilla holds as one, its CR LF included; a paragraph is the same.
QString LineAround(const TMemoCharacters& chars, TextSide side, int offset, int* startOffset,
                   int* endOffset) {
    const int line = chars.LineOf(offset) + (side == TextSide::Before  ? -1
                                             : side == TextSide::After ? 1
                                                                       : 0);
    if (line < 0 || line >= chars.LineCount())
        return {};
    *startOffset = chars.LineStart(line);
    *endOffset = chars.LineStart(line + 1);
    return chars.Text(chars.PositionOf(*startOffset), chars.PositionOf(*endOffset));
}

} // namespace

QString TextAround(const TMemoCharacters& chars, TextSide side, int offset,
                   QAccessible::TextBoundaryType type, int* startOffset, int* endOffset) {
    *startOffset = *endOffset = -1;
    const int count = chars.Count();
    if (offset == -1)
        offset = count;
    if (offset < 0 || offset > count)
        return {};
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary)
        return LineAround(chars, side, offset, startOffset, endOffset);
    if (type == QAccessible::NoBoundary) {
        if (side != TextSide::At)
            return {};
        *startOffset = 0;
        *endOffset = count;
        return chars.Text(chars.PositionOf(0), chars.PositionOf(count));
    }
    const std::optional<QTextBoundaryFinder::BoundaryType> finderType = FinderType(type);
    if (!finderType ||
        (side == TextSide::At && type == QAccessible::CharBoundary && offset == count))
        return {};
    // Start with the lines next to the offset; widen while the item may run past them.
    for (int reach = 1;; reach *= 4) {
        const TextWindow window(chars, offset, reach);
        QTextBoundaryFinder finder(*finderType, window.Text());
        const auto [start, end] = ItemSpan(side, finder, window.Utf16Of(offset), window.Size());
        const bool cutShort = (start == 0 && !window.ReachesStart()) ||
                              (end == window.Size() && !window.ReachesEnd());
        if (cutShort)
            continue;
        if (start >= end)
            return {};
        *startOffset = window.OffsetOf(start);
        *endOffset = window.OffsetOf(end);
        return window.Text().mid(start, end - start);
    }
}

} // namespace platform

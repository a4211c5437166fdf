// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/long_lines/long_line_finder.h"
#include "platform/scintilla/scintilla_messages.h"

#include <QByteArrayView>
#include <QObject>
#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

// Styles the editor's text as Scintilla asks for it. The text has one look, so every line gets
// style 0, except a long line (a base64 image, minified code): Scintilla lays a changed line out
// whole and would measure all of it again on every key, so a long line is cut into short runs of
// styles that look exactly alike (long_line_runs.h), whose widths the position cache keeps, and
// the cache is made large enough for the longest such line. Style bytes cost a byte per byte of
// text: only a small document or one with a long line carries them (NeedsStyleBytes); in a large
// one without, nothing is stored and the text is only marked styled, which spares Scintilla
// asking again before every paint.
class TLongLineStyles : public QObject {
public:
    // `needStyles` is called, once the event that made it has returned, when an edit gave a
    // (large) document without style bytes its first long line: the editor then puts the text in
    // a document with them.
    TLongLineStyles(QsciScintillaBase* editor, std::function<void()> needStyles);

    // Styles the lines on screen now, before anything lays them out: a new text's long line
    // would otherwise be measured once in Scintilla's own runs (to place the caret) and again in
    // these.
    void StyleShownLines();

    // Lines at least this long are cut into runs.
    static constexpr long kLongLine = static_cast<long>(platform::kLongLine);
    // The options of a new document, with style bytes or without.
    static long DocumentOptions(bool styled);
    static long DocumentOptionsFor(QByteArrayView text) {
        const auto size = static_cast<std::size_t>(text.size());
        return DocumentOptions(NeedsStyleBytes(
            size, size > kAlwaysStyled && TLongLineFinder::HasLongLine(text.data(), size)));
    }
    static bool HasStyles(long documentOptions) {
        return (documentOptions & QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE) == 0;
    }
    // The position cache holds this many runs at least once the text has had a long line
    // (Scintilla's default, until then, is 1024); a prime, as every size it is given (see
    // makeRoomInCache).
    static constexpr long kLeastCachedRuns = 16381;
    // Places in the position cache for each run of the longest line, before the quarter more
    // it is grown by: the cache looks for a run in two places only, and a run pushed out by
    // another is measured again on the next key. A place costs 16 bytes, used or not: each
    // place per run costs two thirds of a byte per byte of the line. Fewer places push more
    // runs out as the line is first laid out, which the first key after a load pays for: with
    // three, 0.9 bytes per byte less, that key took 15-20 % longer on a 10 MB line and a few
    // milliseconds more on a 1 MiB one.
    static constexpr long kCacheRoomPerRun = 4;

private:
    void styleTo(long position);
    // After a change to a document without style bytes (`inserted` bytes at `position`, or a
    // deletion there): asks for them if it made a long line.
    void checkChange(long position, long inserted);
    // Where styling the line from `lineStart` may resume, at or before `endStyled`, and the
    // style of the run that starts there.
    long resumePoint(long lineStart, long endStyled, char& style) const;
    void styleLongLine(long lineStart, long from, char style, long lineEnd);
    void makeRoomInCache(std::size_t runs);

    // The styles of one long line are made here before Scintilla takes them; this much stays.
    static constexpr std::size_t kKeptStyles = std::size_t{64} << 10;

    TScintillaMessages send;
    std::function<void()> m_needStyles;
    bool m_stylesAsked = false;
    std::vector<char> m_styles;
    // The position cache's size once a long line has been styled; 0 until then.
    long m_cachedRuns = 0;
};

} // namespace platform

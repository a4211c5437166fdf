// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/memo/scintilla_messages.h"

#include <QObject>
#include <cstddef>
#include <vector>

namespace platform {

// Styles the editor's text as Scintilla asks for it. The text has one look, so every line gets
// style 0, except a long line (a base64 image, minified code): Scintilla lays a changed line out
// whole and would measure all of it again on every key, so a long line is cut into short runs of
// styles that look exactly alike (long_line_runs.h), whose widths the position cache keeps, and
// the cache is made large enough for the longest such line. In a document without styles (a
// large one) nothing is stored and the text is only marked styled, which spares Scintilla asking
// again before every paint.
class TLongLineStyles : public QObject {
public:
    explicit TLongLineStyles(QsciScintillaBase* editor);

    // Styles the lines on screen now, before anything lays them out: a new text's long line
    // would otherwise be measured once in Scintilla's own runs (to place the caret) and again in
    // these.
    void StyleShownLines();

    // Lines at least this long are cut into runs.
    static constexpr long kLongLine = 1024;
    // Documents loaded up to this size keep a style byte per character, so that their long
    // lines can be cut into runs; a larger one would pay a byte per byte for it.
    static constexpr std::size_t kStyledDocumentLimit = std::size_t{16} << 20;
    // The options of a new document for a text of `bytes`: styles up to the limit above.
    static long DocumentOptionsFor(std::size_t bytes);
    static bool HasStyles(long documentOptions) {
        return (documentOptions & QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE) == 0;
    }
    // The position cache holds this many runs at least (Scintilla's default is 1024).
    static constexpr long kLeastCachedRuns = 16384;
    // Places in the position cache for each run of the longest line: the cache looks for a run
    // in two places only, and a run pushed out by another would be measured again on every key.
    static constexpr long kCacheRoomPerRun = 4;

private:
    void styleTo(long position);
    // Where styling the line from `lineStart` may resume, at or before `endStyled`, and the
    // style of the run that starts there.
    long resumePoint(long lineStart, long endStyled, char& style) const;
    void styleLongLine(long lineStart, long from, char style, long lineEnd);
    void makeRoomInCache(std::size_t runs);

    TScintillaMessages send;
    std::vector<char> m_styles;
    long m_cachedRuns = kLeastCachedRuns;
};

} // namespace platform

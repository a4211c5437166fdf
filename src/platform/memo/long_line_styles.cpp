// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/long_line_styles.h"

#include "platform/memo/long_line_runs.h"

#include <Qsci/qsciscintillabase.h>
#include <algorithm>

namespace platform {

TLongLineStyles::TLongLineStyles(QsciScintillaBase* editor) : QObject(editor), m_editor(editor) {
    send(QsciScintillaBase::SCI_SETPOSITIONCACHE, static_cast<unsigned long>(m_cachedRuns));
    connect(editor, &QsciScintillaBase::SCN_STYLENEEDED, this,
            [this](int position) { styleTo(position); });
}

long TLongLineStyles::send(unsigned int message, unsigned long wParam, long lParam) const {
    return m_editor->SendScintilla(message, wParam, lParam);
}

void TLongLineStyles::styleTo(long position) {
    // From the start of the line where styling stopped: a line's runs are cut from its start.
    const long firstLine =
        send(QsciScintillaBase::SCI_LINEFROMPOSITION,
             static_cast<unsigned long>(send(QsciScintillaBase::SCI_GETENDSTYLED)));
    long start =
        send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
    send(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(start));
    const long lastLine =
        send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    for (long line = firstLine; line <= lastLine; ++line) {
        const long lineStart =
            send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const long lineEnd =
            send(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        if (lineEnd - lineStart < kLongLine)
            continue;
        // The short lines before it in one piece, then the long line run by run.
        send(QsciScintillaBase::SCI_SETSTYLING, static_cast<unsigned long>(lineStart - start), 0);
        const auto length = static_cast<std::size_t>(lineEnd - lineStart);
        const auto* text = reinterpret_cast<const char*>(
            send(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(lineStart),
                 static_cast<long>(length)));
        m_styles.resize(length);
        const std::size_t runs = long_line_runs::StyleRuns(text, length, m_styles.data());
        // Room for every run of the line many times over: the cache looks for a run in two places
        // only, and a run pushed out by another would be measured again on every key. Grown
        // with room to spare, since growing empties it.
        if (static_cast<long>(runs) * kCacheRoomPerRun > m_cachedRuns) {
            m_cachedRuns = static_cast<long>(runs) * kCacheRoomPerRun * 5 / 4;
            send(QsciScintillaBase::SCI_SETPOSITIONCACHE, static_cast<unsigned long>(m_cachedRuns));
        }
        send(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<unsigned long>(length),
             reinterpret_cast<long>(m_styles.data()));
        start = lineEnd;
    }
    const long end = std::max<long>(position, start);
    send(QsciScintillaBase::SCI_SETSTYLING, static_cast<unsigned long>(end - start), 0);
}

} // namespace platform

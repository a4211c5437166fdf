// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/long_lines/long_line_styles.h"

#include "platform/long_lines/long_line_runs.h"

#include <Qsci/qsciscintillabase.h>
#include <algorithm>

namespace platform {
namespace {

// The first prime from `size` on.
long PrimeFrom(long size) {
    const auto isPrime = [](long n) {
        for (long divisor = 2; divisor * divisor <= n; ++divisor)
            if (n % divisor == 0)
                return false;
        return n > 1;
    };
    while (!isPrime(size))
        ++size;
    return size;
}

} // namespace

TLongLineStyles::TLongLineStyles(QsciScintillaBase* editor, std::function<void()> needStyles)
    : QObject(editor), send(*editor), m_needStyles(std::move(needStyles)) {
    connect(editor, &QsciScintillaBase::SCN_STYLENEEDED, this,
            [this](int position) { styleTo(position); });
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int modification, const char*, int length) {
                // A deletion may join two lines into a long one.
                if (modification & QsciScintillaBase::SC_MOD_INSERTTEXT)
                    checkChange(position, length);
                else if (modification & QsciScintillaBase::SC_MOD_DELETETEXT)
                    checkChange(position, 0);
            });
}

long TLongLineStyles::DocumentOptions(bool styled) {
    return styled ? QsciScintillaBase::SC_DOCUMENTOPTION_DEFAULT
                  : QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE;
}

void TLongLineStyles::checkChange(long position, long inserted) {
    // A whole new text came with the styles it needs (set or loaded into its own document).
    if (m_stylesAsked || HasStyles(send(QsciScintillaBase::SCI_GETDOCUMENTOPTIONS)) ||
        (position == 0 && inserted == send(QsciScintillaBase::SCI_GETLENGTH)))
        return;
    const long from = send(QsciScintillaBase::SCI_POSITIONFROMLINE,
                           static_cast<unsigned long>(send(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                           static_cast<unsigned long>(position))));
    const long to =
        send(QsciScintillaBase::SCI_GETLINEENDPOSITION,
             static_cast<unsigned long>(send(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                             static_cast<unsigned long>(position + inserted))));
    // Read on either side of the buffer's gap, which reading across would move: a copy of
    // everything after it on a large paste.
    const long gap = std::clamp(send(QsciScintillaBase::SCI_GETGAPPOSITION), from, to);
    TLongLineFinder finder;
    finder.Feed(send.Range(from, gap - from), static_cast<std::size_t>(gap - from));
    if (!finder.Feed(send.Range(gap, to - gap), static_cast<std::size_t>(to - gap)))
        return;
    // Not inside the change's notice, which other listeners are still to hear.
    m_stylesAsked = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_stylesAsked = false;
            m_needStyles();
        },
        Qt::QueuedConnection);
}

void TLongLineStyles::StyleShownLines() {
    const long lastLine = send(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE) +
                          send(QsciScintillaBase::SCI_LINESONSCREEN) + 1;
    const long end =
        lastLine >= send(QsciScintillaBase::SCI_GETLINECOUNT)
            ? send(QsciScintillaBase::SCI_GETLENGTH)
            : send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lastLine));
    if (end > send(QsciScintillaBase::SCI_GETENDSTYLED))
        styleTo(end);
}

void TLongLineStyles::styleTo(long position) {
    const long endStyled = send(QsciScintillaBase::SCI_GETENDSTYLED);
    if (!HasStyles(send(QsciScintillaBase::SCI_GETDOCUMENTOPTIONS))) {
        send(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(endStyled));
        send(QsciScintillaBase::SCI_SETSTYLING,
             static_cast<unsigned long>(std::max(position - endStyled, 0L)), 0);
        return;
    }
    const long firstLine =
        send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(endStyled));
    const long lastLine =
        send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    // Styled bytes before the change stay; restyling starts where the first line's styles may
    // differ, in one piece for short lines, run by run for long ones.
    long start =
        send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
    bool firstOfThem = true;
    send(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(start));
    for (long line = firstLine; line <= lastLine; ++line) {
        const long lineStart =
            send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const long lineEnd =
            send(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        const bool resumes = firstOfThem;
        firstOfThem = false;
        if (lineEnd - lineStart < kLongLine)
            continue;
        char style = 0;
        const long from = resumes ? resumePoint(lineStart, endStyled, style) : lineStart;
        if (from > start) {
            // The short lines before it in one piece; a resumed line's bytes before `from`
            // keep their styles.
            if (resumes) {
                send(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(from));
            } else {
                send(QsciScintillaBase::SCI_SETSTYLING, static_cast<unsigned long>(from - start),
                     0);
            }
        }
        styleLongLine(lineStart, from, style, lineEnd);
        start = lineEnd;
    }
    const long end = std::max(position, start);
    send(QsciScintillaBase::SCI_SETSTYLING, static_cast<unsigned long>(end - start), 0);
}

long TLongLineStyles::resumePoint(long lineStart, long endStyled, char& style) const {
    style = 0;
    if (endStyled <= lineStart)
        return lineStart;
    const auto styleAt = [this](long position) {
        return static_cast<char>(
            send(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
    };
    // Back to the start of the run that holds the last styled byte, where the style changes.
    // No change within a run's length means the line was short when it was styled (style 0
    // throughout): it is cut from its start.
    long at = endStyled - 1;
    const char last = styleAt(at);
    const long earliest = std::max(lineStart, at - static_cast<long>(long_line_runs::kLongestRun));
    while (at > earliest && styleAt(at - 1) == last)
        --at;
    if (at == lineStart || styleAt(at - 1) == last)
        return lineStart;
    style = last;
    return at;
}

void TLongLineStyles::styleLongLine(long lineStart, long from, char style, long lineEnd) {
    const auto length = static_cast<std::size_t>(lineEnd - lineStart);
    const char* text = send.Range(lineStart, static_cast<qsizetype>(length));
    const auto offset = static_cast<std::size_t>(from - lineStart);
    m_styles.resize(length - offset);
    long_line_runs::StyleRuns(text, length, offset, style, m_styles.data());
    // The cache is sized for the whole line, however little of it is styled again.
    makeRoomInCache(length / long_line_runs::kShortestRun + 1);
    send(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<unsigned long>(m_styles.size()),
         reinterpret_cast<long>(m_styles.data()));
    // A line styled whole would otherwise leave a byte per byte of it here; a key restyles a
    // few runs, which need no more than this.
    if (m_styles.capacity() > kKeptStyles)
        std::vector<char>().swap(m_styles);
}

void TLongLineStyles::makeRoomInCache(std::size_t runs) {
    const long wanted = static_cast<long>(runs) * kCacheRoomPerRun;
    // Made large with the first long line: until then Scintilla's own size serves, and the
    // larger table (16 bytes a place, all of it written when made) would only weigh on every
    // start. Grown with room to spare, since growing empties it. Scintilla looks a run up at its
    // hash modulo the size and at 37 times that: with a power of two, the hash's low bits alone
    // pick both places, and runs crowd each other out (keys on a 1 MiB line took two to three
    // times as long with 131072 places as with a prime near it); a prime lets every bit count.
    if (wanted <= m_cachedRuns)
        return;
    m_cachedRuns = wanted > kLeastCachedRuns ? PrimeFrom(wanted * 5 / 4) : kLeastCachedRuns;
    send(QsciScintillaBase::SCI_SETPOSITIONCACHE, static_cast<unsigned long>(m_cachedRuns));
}

} // namespace platform

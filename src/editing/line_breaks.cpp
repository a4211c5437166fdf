// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/line_breaks.h"

#include <algorithm>
#include <cstring>

namespace editing {

namespace {

// Finds the next CR or LF with memchr, so long runs of plain text are skipped at memory speed.
// The next CR and the next LF found so far are remembered: each is searched for again only once
// the scan has passed it, so no byte is searched twice for the same character.
class BreakFinder {
public:
    BreakFinder(const char* begin, const char* end)
        : m_end(end), m_nextCr(Find('\r', begin)), m_nextLf(Find('\n', begin)) {}

    // The first CR or LF at or after `from`, or the end of the text.
    const char* Next(const char* from) {
        if (m_nextCr < from) {
            m_nextCr = Find('\r', from);
        }
        if (m_nextLf < from) {
            m_nextLf = Find('\n', from);
        }
        return std::min(m_nextCr, m_nextLf);
    }

private:
    const char* Find(char wanted, const char* from) const {
        const void* hit = std::memchr(from, wanted, static_cast<std::size_t>(m_end - from));
        return hit != nullptr ? static_cast<const char*>(hit) : m_end;
    }

    const char* m_end;
    const char* m_nextCr;
    const char* m_nextLf;
};

// Walks the text as runs of plain bytes and line breaks. `onRun(first, length)` gets each run;
// `onBreak(wasCrLf)` gets each break, told whether the input already held it as CR LF.
template <typename OnRun, typename OnBreak>
void ForEachRunAndBreak(QByteArrayView text, OnRun onRun, OnBreak onBreak) {
    if (text.isEmpty()) {
        return; // an empty view may have no storage at all to search
    }
    const char* cursor = text.data();
    const char* const end = cursor + text.size();
    BreakFinder finder(cursor, end);
    while (cursor < end) {
        const char* lineBreak = finder.Next(cursor);
        if (lineBreak > cursor) {
            onRun(cursor, static_cast<std::size_t>(lineBreak - cursor));
        }
        if (lineBreak == end) {
            break;
        }
        const bool wasCrLf = *lineBreak == '\r' && lineBreak + 1 < end && lineBreak[1] == '\n';
        onBreak(wasCrLf);
        cursor = lineBreak + (wasCrLf ? 2 : 1);
    }
}

} // namespace

qsizetype NormalisedSize(QByteArrayView text) {
    // Every lone CR and every lone LF grows by one byte; CR LF keeps its two.
    qsizetype size = text.size();
    ForEachRunAndBreak(
        text, [](const char*, std::size_t) {},
        [&size](bool wasCrLf) {
            if (!wasCrLf) {
                ++size;
            }
        });
    return size;
}

QByteArray NormaliseLineBreaks(QByteArrayView text) {
    const qsizetype size = NormalisedSize(text);
    if (size == text.size()) {
        return text.toByteArray();
    }
    QByteArray result(size, Qt::Uninitialized);
    char* out = result.data();
    ForEachRunAndBreak(
        text,
        [&out](const char* run, std::size_t length) {
            std::memcpy(out, run, length);
            out += length;
        },
        [&out](bool) {
            *out++ = '\r';
            *out++ = '\n';
        });
    return result;
}

QByteArray ToHostLineBreaks(QByteArrayView text) {
    if (text.isEmpty()) {
        return {};
    }
    const char* cursor = text.data();
    const char* const end = cursor + text.size();
    const void* firstCr = std::memchr(cursor, '\r', static_cast<std::size_t>(text.size()));
    if (firstCr == nullptr) {
        return text.toByteArray();
    }
    // The result is never longer than the text; the spare bytes are cut off at the end.
    QByteArray result(text.size(), Qt::Uninitialized);
    char* out = result.data();
    const char* cr = static_cast<const char*>(firstCr);
    while (cr != nullptr) {
        const bool dropCr = cr + 1 < end && cr[1] == '\n';
        const char* runEnd = dropCr ? cr : cr + 1;
        std::memcpy(out, cursor, static_cast<std::size_t>(runEnd - cursor));
        out += runEnd - cursor;
        cursor = cr + 1;
        cr = static_cast<const char*>(
            std::memchr(cursor, '\r', static_cast<std::size_t>(end - cursor)));
    }
    std::memcpy(out, cursor, static_cast<std::size_t>(end - cursor));
    out += end - cursor;
    result.truncate(out - result.data());
    return result;
}

} // namespace editing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/line_breaks.h"

#include "editing/break_finder.h"

#include <algorithm>
#include <cstring>

namespace editing {

namespace {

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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/line_breaks.h"

#include "editing/chunked_line_breaks.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace editing {

namespace {

// The text goes through the normaliser a slice at a time, so that what each slice may grow to
// is known before it is written and a scratch buffer for it stays in the processor's cache.
constexpr qsizetype kSlice = 64 * 1024;

qsizetype SliceAt(QByteArrayView text, qsizetype at) {
    return std::min(kSlice, text.size() - at);
}

qsizetype RoomFor(qsizetype slice) {
    return static_cast<qsizetype>(ChunkedLineBreaks::OutputRoom(static_cast<std::size_t>(slice)));
}

} // namespace

qsizetype NormalisedSize(QByteArrayView text) {
    std::vector<char> scratch(static_cast<std::size_t>(RoomFor(SliceAt(text, 0))));
    ChunkedLineBreaks breaks;
    std::size_t size = 0;
    for (qsizetype at = 0; at < text.size(); at += kSlice)
        size += breaks.Feed(text.data() + at, static_cast<std::size_t>(SliceAt(text, at)),
                            scratch.data());
    size += breaks.Finish(scratch.data());
    return static_cast<qsizetype>(size);
}

QByteArray NormaliseLineBreaks(QByteArrayView text) {
    // One pass, each slice straight into the result. A script's line breaks rarely grow it by a
    // sixteenth; past that the result grows by half again, never to the whole text's worst case.
    QByteArray result;
    result.reserve(text.size() + text.size() / 16 + RoomFor(SliceAt(text, 0)));
    ChunkedLineBreaks breaks;
    qsizetype written = 0;
    for (qsizetype at = 0; at < text.size(); at += kSlice) {
        const qsizetype slice = SliceAt(text, at);
        const qsizetype room = written + RoomFor(slice);
        if (room > result.capacity())
            result.reserve(std::max(room, result.capacity() + result.capacity() / 2));
        result.resize(room);
        written += static_cast<qsizetype>(breaks.Feed(
            text.data() + at, static_cast<std::size_t>(slice), result.data() + written));
    }
    result.resize(written + 2);
    written += static_cast<qsizetype>(breaks.Finish(result.data() + written));
    result.resize(written);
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

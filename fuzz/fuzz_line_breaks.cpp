// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the line-break conversions and checks what must hold for every text.
#include "editing/chunked_line_breaks.h"
#include "editing/line_breaks.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

bool IsBreakByte(char byte) {
    return byte == '\r' || byte == '\n';
}

// Every CR is followed by an LF and every LF follows a CR.
bool HasOnlyCrLf(QByteArrayView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) {
            return false;
        }
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            return false;
        }
    }
    return true;
}

QByteArray WithoutBreaks(QByteArrayView text) {
    QByteArray rest;
    for (const char byte : text) {
        if (!IsBreakByte(byte)) {
            rest += byte;
        }
    }
    return rest;
}

// The number of line breaks the conversion must produce: a CR LF pair counts once, every other
// CR or LF once.
qsizetype BreaksIn(QByteArrayView text) {
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        breaks += IsBreakByte(text[i]) ? 1 : 0;
    }
    return breaks;
}

// The text normalised as a load does it, in pieces, each of a size the input itself chooses
// (1 to 17 bytes), so that every break can fall on a piece's edge.
QByteArray InPieces(QByteArrayView input) {
    editing::ChunkedLineBreaks breaks;
    QByteArray normalised;
    std::vector<char> out;
    qsizetype next = 0;
    for (qsizetype at = 0; at < input.size();) {
        const auto choice = static_cast<unsigned char>(input[next++ % input.size()]);
        const auto size =
            static_cast<std::size_t>(std::min<qsizetype>(1 + choice % 17, input.size() - at));
        out.resize(editing::ChunkedLineBreaks::OutputRoom(size));
        normalised.append(out.data(),
                          static_cast<qsizetype>(breaks.Feed(input.data() + at, size, out.data())));
        at += static_cast<qsizetype>(size);
    }
    char tail[2];
    normalised.append(tail, static_cast<qsizetype>(breaks.Finish(tail)));
    return normalised;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray once = editing::NormaliseLineBreaks(input);

    Require(InPieces(input) == once, "the text in pieces gives the whole text's bytes");
    Require(HasOnlyCrLf(once), "the output has no lone CR or LF");
    Require(editing::NormalisedSize(input) == once.size(), "NormalisedSize agrees");
    Require(editing::NormaliseLineBreaks(once) == once, "normalising twice changes nothing");
    Require(editing::NormalisedSize(once) == once.size(), "NormalisedSize of normalised text");
    Require(WithoutBreaks(input) == WithoutBreaks(once), "every other byte is kept, in order");
    Require(BreaksIn(input) * 2 == once.size() - WithoutBreaks(once).size(),
            "each break becomes exactly one CR LF");
    if (!input.contains('\r') && !input.contains('\n')) {
        Require(once == input, "text without CR or LF comes back unchanged");
    }

    // The clipboard's way out and back in: LF line breaks for the host, CR LF again on paste.
    const QByteArray host = editing::ToHostLineBreaks(once);
    Require(!host.contains('\r'), "host text of normalised text has no CR");
    Require(editing::NormaliseLineBreaks(host) == once, "host text normalises back");
    return 0;
}

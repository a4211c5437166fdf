// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the line-break conversions and checks what must hold for every text.
#include "editing/line_breaks.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray once = editing::NormaliseLineBreaks(input);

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

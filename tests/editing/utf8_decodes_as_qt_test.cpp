// SPDX-License-Identifier: GPL-3.0-or-later
// The one UTF-8 decoder reads both the file names in messages (as Qt decodes them strictly) and
// the editor's characters (as the editor counts the characters it draws): it must agree with
// Qt's own strict decoding on every input, so that neither a shown name nor a caret step changes.
#include "editing/utf8_character.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace {

struct Decoded {
    qsizetype width;
    char32_t code;
    bool operator==(const Decoded&) const = default;
};

// What Qt makes of the first character: the shortest start of the bytes that Qt decodes to one
// code point and encodes back to the same bytes. Invalid bytes decode to U+FFFD, which encodes
// to other bytes, so they are no character.
std::optional<Decoded> AsQtDecodes(QByteArrayView bytes) {
    for (qsizetype width = 1; width <= std::min<qsizetype>(4, bytes.size()); ++width) {
        const QByteArrayView start = bytes.first(width);
        const QString text = QString::fromUtf8(start);
        const QList<uint> codes = text.toUcs4();
        if (codes.size() == 1 && text.toUtf8() == start)
            return Decoded{width, static_cast<char32_t>(codes.front())};
    }
    return std::nullopt;
}

std::optional<Decoded> AsDecoded(QByteArrayView bytes) {
    const editing::Utf8Character read = editing::ReadUtf8Character(bytes.data(), bytes.size());
    if (!read.valid) {
        EXPECT_EQ(read.width, 1) << "an invalid byte is one character of its own";
        return std::nullopt;
    }
    return Decoded{read.width, read.codePoint};
}

std::string Hex(QByteArrayView bytes) {
    return QByteArray(bytes.data(), bytes.size()).toHex(' ').toStdString();
}

void ExpectAgreement(QByteArrayView bytes) {
    const std::optional<Decoded> qt = AsQtDecodes(bytes);
    EXPECT_EQ(AsDecoded(bytes), qt) << Hex(bytes);
}

// The edges of every rule: each length's smallest and largest, the overlong forms, the
// surrogates, the end of Unicode, leads that start nothing, sequences cut short by the end of
// the bytes or by a byte that is no trail.
const char* const kEdges[] = {
    "\x00",
    "\x7F",
    "\x80",
    "\xBF",
    "\xC0\x80",
    "\xC1\xBF",
    "\xC2\x80",
    "\xDF\xBF",
    "\xC2",
    "\xC2\x7F",
    "\xC2\xC0",
    "\xE0\x80\x80",
    "\xE0\x9F\xBF",
    "\xE0\xA0\x80",
    "\xE1\x80\x80",
    "\xEC\xBF\xBF",
    "\xED\x80\x80",
    "\xED\x9F\xBF",
    "\xED\xA0\x80",
    "\xED\xBF\xBF",
    "\xEE\x80\x80",
    "\xEF\xBF\xBD",
    "\xEF\xBF\xBE",
    "\xEF\xBF\xBF",
    "\xE2\x82",
    "\xE2\x82\x41",
    "\xE2\x41\xAC",
    "\xF0\x80\x80\x80",
    "\xF0\x8F\xBF\xBF",
    "\xF0\x90\x80\x80",
    "\xF3\xBF\xBF\xBF",
    "\xF4\x80\x80\x80",
    "\xF4\x8F\xBF\xBF",
    "\xF4\x90\x80\x80",
    "\xF5\x80\x80\x80",
    "\xF7\xBF\xBF\xBF",
    "\xF8\x88\x80\x80\x80",
    "\xFC\x84\x80\x80\x80\x80",
    "\xFE",
    "\xFF",
    "\xF0\x9F\x98",
    "\xF0\x9F\x98\x41",
    "\xF0\x9F\xC3\xA9",
    "\xC3\xA9xyz",
};

TEST(Utf8DecodesAsQt, OnTheEdgesOfEveryRule) {
    for (const char* edge : kEdges) {
        // The first edge is a NUL: one byte, not an empty string.
        const qsizetype size =
            edge[0] == '\0' ? 1 : qsizetype(std::char_traits<char>::length(edge));
        ExpectAgreement(QByteArrayView(edge, size));
    }
}

TEST(Utf8DecodesAsQt, OnEveryTwoByteString) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const char bytes[] = {static_cast<char>(first), static_cast<char>(second)};
            ExpectAgreement(QByteArrayView(bytes, 1));
            ExpectAgreement(QByteArrayView(bytes, 2));
        }
    }
}

// Short strings drawn mostly from the bytes the rules turn on, the same ones on every run.
TEST(Utf8DecodesAsQt, OnRandomShortStrings) {
    static constexpr unsigned char kTelling[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                                 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xED,
                                                 0xEE, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> length(1, 5);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<std::size_t> tellingByte(0, std::size(kTelling) - 1);
    std::bernoulli_distribution telling(0.7);
    for (int round = 0; round < 200000; ++round) {
        std::string bytes(static_cast<std::size_t>(length(random)), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(telling(random) ? kTelling[tellingByte(random)]
                                                     : anyByte(random));
        ExpectAgreement(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        if (HasFailure())
            return;
    }
}

} // namespace

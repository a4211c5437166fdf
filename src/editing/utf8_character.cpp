// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/utf8_character.h"

namespace editing {
namespace {

constexpr Utf8Character kInvalidByte{1, U'\uFFFD', false};

bool IsTrail(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// How many bytes a lead byte announces; 0 for a byte that cannot start a sequence (a trail byte,
// the overlong leads C0 and C1, and everything above F4).
int SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

Utf8Character ReadUtf8Character(const char* bytes, qsizetype available) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    if (available <= 0)
        return kInvalidByte;
    if (b[0] < 0x80)
        return {1, b[0], true};
    const int length = SequenceLength(b[0]);
    if (length == 0 || length > available)
        return kInvalidByte;
    for (int i = 1; i < length; ++i) {
        if (!IsTrail(b[i]))
            return kInvalidByte;
    }
    if (length == 2)
        return {2, static_cast<char32_t>(((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu)), true};
    // The second byte tells the overlong forms (E0 80..9F, F0 80..8F), the surrogates (ED A0..BF)
    // and the code points past U+10FFFF (F4 90..BF) from real characters.
    if (length == 3) {
        if ((b[0] == 0xE0 && b[1] < 0xA0) || (b[0] == 0xED && b[1] >= 0xA0))
            return kInvalidByte;
        return {
            3,
            static_cast<char32_t>(((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu)),
            true};
    }
    if ((b[0] == 0xF0 && b[1] < 0x90) || (b[0] == 0xF4 && b[1] >= 0x90))
        return kInvalidByte;
    return {4,
            static_cast<char32_t>(((b[0] & 0x07u) << 18) | ((b[1] & 0x3Fu) << 12) |
                                  ((b[2] & 0x3Fu) << 6) | (b[3] & 0x3Fu)),
            true};
}

} // namespace editing

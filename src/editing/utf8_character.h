// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace editing {

// The one strict UTF-8 decoder: of the editor's bytes, by the rules Scintilla counts characters
// by, and of file names given as bytes, as Qt decodes them strictly (the two agree). A character
// is a valid UTF-8 sequence, or a single byte that starts none. Overlong forms, surrogates, code
// points past U+10FFFF and sequences cut short are not characters: each of their bytes is one
// invalid character of its own, drawn as a blob, read as U+FFFD and equal only to itself. CR and LF
// are one character each.
struct Utf8Character {
    int width;
    char32_t codePoint;
    bool valid;
};

// Reads the character at `bytes`, of which `available` (at least 1) are readable.
Utf8Character ReadUtf8Character(const char* bytes, qsizetype available);

} // namespace editing

// SPDX-License-Identifier: GPL-3.0-or-later
// The one UTF-8 reader behind search, the accessible and the character index: strict rules, and
// every byte that is not part of a valid sequence read as one invalid character of its own.
#include "editing/utf8_character.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ReadCase {
    const char* name;
    std::string bytes;
    int width;          // of the first character read
    char32_t codePoint; // U+FFFD for an invalid byte
    bool valid;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr char32_t kBlob = U'\uFFFD';

const ReadCase kCases[] = {
    {"ascii", "A", 1, U'A', true},
    {"nul", std::string(1, '\0'), 1, 0, true},
    {"two bytes", "\xC3\xA9", 2, U'\u00E9', true},
    {"smallest two bytes", "\xC2\x80", 2, 0x80, true},
    {"three bytes", "\xE2\x82\xAC", 3, U'\u20AC', true},
    {"smallest three bytes", "\xE0\xA0\x80", 3, 0x800, true},
    {"last before the surrogates", "\xED\x9F\xBF", 3, 0xD7FF, true},
    {"first after the surrogates", "\xEE\x80\x80", 3, 0xE000, true},
    {"four bytes", "\xF0\x9F\x98\x80", 4, 0x1F600, true},
    {"largest code point", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF, true},
    {"followed by more text", "\xC3\xA9xyz", 2, U'\u00E9', true},
    {"overlong two bytes C0", "\xC0\x80", 1, kBlob, false},
    {"overlong two bytes C1", "\xC1\xBF", 1, kBlob, false},
    {"overlong three bytes", "\xE0\x83\xA9", 1, kBlob, false},
    {"overlong three bytes, largest", "\xE0\x9F\xBF", 1, kBlob, false},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", 1, kBlob, false},
    {"first high surrogate", "\xED\xA0\x80", 1, kBlob, false},
    {"last low surrogate", "\xED\xBF\xBF", 1, kBlob, false},
    {"past U+10FFFF", "\xF4\x90\x80\x80", 1, kBlob, false},
    {"lead F5", "\xF5\x80\x80\x80", 1, kBlob, false},
    {"byte FF", "\xFF", 1, kBlob, false},
    {"stray continuation", "\x80", 1, kBlob, false},
    {"stray continuation before text",
     "\xBF"
     "a",
     1, kBlob, false},
    {"truncated by text",
     "\xE2\x82"
     "A",
     1, kBlob, false},
    {"truncated four bytes by a new lead", "\xF0\x9F\xC3\xA9", 1, kBlob, false},
    {"two-byte lead at the end of the text", "\xC3", 1, kBlob, false},
    {"three-byte lead and one trail at the end", "\xE2\x82", 1, kBlob, false},
    {"four-byte sequence cut at the end", "\xF0\x9F\x98", 1, kBlob, false},
};

class Utf8ReaderTest : public testing::TestWithParam<ReadCase> {};

TEST_P(Utf8ReaderTest, ReadsTheFirstCharacter) {
    const ReadCase& c = GetParam();
    const editing::Utf8Character read =
        editing::ReadUtf8Character(c.bytes.data(), static_cast<qsizetype>(c.bytes.size()));
    EXPECT_EQ(read.width, c.width);
    EXPECT_EQ(read.codePoint, c.codePoint);
    EXPECT_EQ(read.valid, c.valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8ReaderTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ReadCase>& row) {
                             std::string name = row.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Walking a text character by character, as every user of the reader does.
std::vector<int> Widths(const std::string& bytes) {
    std::vector<int> widths;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto read = editing::ReadUtf8Character(bytes.data() + at,
                                                     static_cast<qsizetype>(bytes.size() - at));
        widths.push_back(read.width);
        at += static_cast<std::size_t>(read.width);
    }
    return widths;
}

TEST(Utf8ReaderWalk, AnInvalidSequenceIsOneCharacterPerByte) {
    // An overlong "é" is three blobs, never a letter that a search could match.
    EXPECT_EQ(Widths("x\xE0\x83\xA9y"), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(Widths("\xED\xA0\x80\xC3\xA9"), (std::vector<int>{1, 1, 1, 2}));
}

TEST(Utf8ReaderWalk, ReadsOnlyTheBytesItIsGiven) {
    // A valid sequence whose end lies past the given bytes is cut short, not read on.
    const std::string bytes = "a\xE2\x82\xAC";
    EXPECT_EQ(editing::ReadUtf8Character(bytes.data() + 1, 2).valid, false);
    EXPECT_EQ(editing::ReadUtf8Character(bytes.data() + 1, 3).codePoint, U'\u20AC');
}

} // namespace

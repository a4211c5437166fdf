// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a text has a long line, the rule that decides whether its document carries a style
// byte per character: at the length's edge, after every kind of line break, and the same answer
// however the text is cut into pieces.
#include "platform/long_lines/long_line_finder.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

using platform::kLongLine;
using platform::TLongLineFinder;

namespace {

struct Case {
    const char* name;
    std::string text;
    bool longLine;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

std::string Line(std::size_t length) {
    std::string line;
    for (std::size_t i = 0; i < length; ++i)
        line += static_cast<char>('a' + i % 26);
    return line;
}

// Short lines of 33 bytes and a line break each, to at least `size` bytes.
std::string ShortLines(std::size_t size, const char* lineBreak = "\r\n") {
    std::string text;
    while (text.size() < size)
        text += Line(33) + lineBreak;
    return text;
}

const Case kCases[] = {
    {"empty", "", false},
    {"one line just under", Line(kLongLine - 1), false},
    {"one line at the length", Line(kLongLine), true},
    {"just under, CR LF after", Line(kLongLine - 1) + "\r\n", false},
    {"just under between lone CRs", "\r" + Line(kLongLine - 1) + "\r", false},
    {"just under between LFs", "\n" + Line(kLongLine - 1) + "\nx", false},
    {"at the length after CR LF", "ab\r\n" + Line(kLongLine), true},
    {"at the length after a lone CR", "ab\r" + Line(kLongLine) + "\r", true},
    {"at the length after an LF", "ab\n" + Line(kLongLine) + "\n", true},
    {"short lines", ShortLines(64 * kLongLine), false},
    {"short lines with lone CRs", ShortLines(64 * kLongLine, "\r"), false},
    {"a long line after many short ones", ShortLines(64 * kLongLine) + Line(kLongLine), true},
    {"just under after many short ones", ShortLines(64 * kLongLine) + Line(kLongLine - 1), false},
    {"just under in the middle", ShortLines(7000) + Line(kLongLine - 1) + "\r\n" + ShortLines(7000),
     false},
    {"at the length in the middle", ShortLines(7000) + Line(kLongLine) + "\r\n" + ShortLines(7000),
     true},
};

class LongLineFinder : public testing::TestWithParam<Case> {};

TEST_P(LongLineFinder, FindsALongLineInTheWholeText) {
    const Case& c = GetParam();
    EXPECT_EQ(TLongLineFinder::HasLongLine(c.text.data(), c.text.size()), c.longLine);
}

// Cut in two at every place near the edges of the lines, and in pieces of every small size.
TEST_P(LongLineFinder, GivesTheSameAnswerWhereverThePiecesEnd) {
    const Case& c = GetParam();
    for (std::size_t cut = 0; cut <= c.text.size(); cut += cut < 2200 ? 1 : 997) {
        TLongLineFinder finder;
        finder.Feed(c.text.data(), cut);
        EXPECT_EQ(finder.Feed(c.text.data() + cut, c.text.size() - cut), c.longLine)
            << "cut at " << cut;
        EXPECT_EQ(finder.Found(), c.longLine);
    }
    for (const std::size_t piece : {1UL, 2UL, 3UL, 7UL, 1000UL, 1023UL, 1024UL, 1025UL}) {
        TLongLineFinder finder;
        for (std::size_t at = 0; at < c.text.size(); at += piece)
            finder.Feed(c.text.data() + at, std::min(piece, c.text.size() - at));
        EXPECT_EQ(finder.Found(), c.longLine) << "pieces of " << piece;
    }
}

std::string CaseName(const testing::TestParamInfo<Case>& param) {
    std::string name;
    for (const char ch : std::string(param.param.name))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Texts, LongLineFinder, testing::ValuesIn(kCases), CaseName);

TEST(LongLineFinderReset, ForgetsTheTextBefore) {
    TLongLineFinder finder;
    const std::string line = Line(kLongLine);
    EXPECT_TRUE(finder.Feed(line.data(), line.size()));
    finder.Reset();
    EXPECT_FALSE(finder.Feed(line.data(), line.size() - 1));
}

} // namespace

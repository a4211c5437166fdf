// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/line_breaks.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Checks the line break functions first on tables of small texts, then on random ones. Table rows
// are string views, which Bytes copies by length so that NUL bytes get through. For random texts
// SlowNormalise works out the expected result, and NormalisedSize must agree with the real length
// throughout. The generators start from fixed seeds, so a failing round can be repeated.
QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

struct BreakCase {
    const char* name;
    std::string_view input;
    std::string_view normalised;
};

// Written with string_view literals so NUL bytes inside the cases are kept.
using namespace std::string_view_literals;

// A CR pairs with the LF right after it and with nothing else. In "a\r\r\nb" the first CR is
// therefore a break alone and the second joins the LF, which makes two breaks; LF CR is two breaks
// as well.
const BreakCase kBreakCases[] = {
    {"Empty", ""sv, ""sv},
    {"NoBreaks", "print 1;"sv, "print 1;"sv},
    {"LfOnly", "a\nb\nc"sv, "a\r\nb\r\nc"sv},
    {"CrOnly", "a\rb\rc"sv, "a\r\nb\r\nc"sv},
    {"CrLfKept", "a\r\nb\r\n"sv, "a\r\nb\r\n"sv},
    {"LfCrIsTwoBreaks", "a\n\rb"sv, "a\r\n\r\nb"sv},
    {"Mixed", "1\n2\r3\r\n4\n\r5"sv, "1\r\n2\r\n3\r\n4\r\n\r\n5"sv},
    {"LfAtStartAndEnd", "\nx\n"sv, "\r\nx\r\n"sv},
    {"CrAtStartAndEnd", "\rx\r"sv, "\r\nx\r\n"sv},
    {"OnlyLf", "\n"sv, "\r\n"sv},
    {"OnlyCr", "\r"sv, "\r\n"sv},
    {"RunOfLfs", "\n\n\n"sv, "\r\n\r\n\r\n"sv},
    {"RunOfCrs", "a\r\r\rb"sv, "a\r\n\r\n\r\nb"sv},
    {"CrCrLf", "a\r\r\nb"sv, "a\r\n\r\nb"sv},
    {"CrLfLf", "a\r\n\nb"sv, "a\r\n\r\nb"sv},
    {"NulAndInvalidBytesUntouched", "\0a\xff\n\xe9\0\r\x80"sv, "\0a\xff\r\n\xe9\0\r\n\x80"sv},
    {"ByteOrderMarkKept", "\xef\xbb\xbfx\n"sv, "\xef\xbb\xbfx\r\n"sv},
    {"SeparatorsInUtf8Untouched", "ls[\xe2\x80\xa8] ps[\xe2\x80\xa9]\n"sv,
     "ls[\xe2\x80\xa8] ps[\xe2\x80\xa9]\r\n"sv},
};

class NormaliseLineBreaksTest : public testing::TestWithParam<BreakCase> {};

TEST_P(NormaliseLineBreaksTest, GivesExpectedBytesAndSize) {
    const BreakCase& row = GetParam();
    const QByteArray result = editing::NormaliseLineBreaks(Bytes(row.input));
    EXPECT_EQ(result, Bytes(row.normalised));
    // The size is worked out apart from the conversion and must match it exactly: "a\nb\nc" has 5
    // bytes and two lone breaks, so 7.
    EXPECT_EQ(editing::NormalisedSize(Bytes(row.input)), result.size());
    EXPECT_EQ(editing::NormaliseLineBreaks(result), result) << "normalising again changes it";
}

INSTANTIATE_TEST_SUITE_P(Table, NormaliseLineBreaksTest, testing::ValuesIn(kBreakCases),
                         [](const testing::TestParamInfo<BreakCase>& row) {
                             return std::string(row.param.name);
                         });

// Text built mostly of the bytes that matter here, so CR, LF, CR LF and LF CR meet at every
// position, also at the ends of long plain runs that the scan skips in one go.
QByteArray RandomText(std::mt19937& random) {
    // CR and LF are listed twice, so four picks in seven are a break byte.
    static constexpr char kAlphabet[] = {'\r', '\n', '\r', '\n', 'a', '\0', '\xff'};
    std::uniform_int_distribution<int> length(0, 300);
    // The distribution includes its upper bound, hence the minus one.
    std::uniform_int_distribution<int> pick(0, sizeof(kAlphabet) - 1);
    std::uniform_int_distribution<int> plainRun(0, 80);
    QByteArray text;
    const int pieces = length(random);
    for (int i = 0; i < pieces; ++i) {
        const char byte = kAlphabet[pick(random)];
        // The letter alone is repeated, 0 to 80 times; a run of 0 adds nothing, which lets the
        // bytes around it meet.
        text.append(byte == 'a' ? plainRun(random) : 1, byte);
    }
    return text;
}

// The expected result, byte by byte, written the plain way.
QByteArray SlowNormalise(const QByteArray& text) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The bounds test comes before the look at the next byte, so a CR at the very end falls
        // through to the lone case.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "\r\n";
            // Steps over the LF of the pair, which would otherwise be counted as a second break.
            ++i;
        } else if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST(NormaliseLineBreaksProperty, AgreesWithByteByByteRuleOnRandomText) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 2000; ++round) {
        const QByteArray text = RandomText(random);
        const QByteArray result = editing::NormaliseLineBreaks(text);
        // Shown as hex because the text can hold NULs, which would cut a plain message short.
        ASSERT_EQ(result, SlowNormalise(text)) << "input: " << text.toHex().constData();
        ASSERT_EQ(editing::NormalisedSize(text), result.size());
        ASSERT_EQ(editing::NormaliseLineBreaks(result), result);
    }
}

TEST(NormaliseLineBreaksProperty, WorksOnAViewIntoALargerBuffer) {
    // The byte after the view is an LF: a CR at the view's end must still count as lone.
    const QByteArray buffer("ab\r\ncd");
    const QByteArrayView firstThree(buffer.constData(), 3);
    EXPECT_EQ(editing::NormaliseLineBreaks(firstThree), QByteArray("ab\r\n"));
    EXPECT_EQ(editing::NormalisedSize(firstThree), 4);
}

struct HostCase {
    const char* name;
    std::string_view input;
    std::string_view host;
};

// A CR is dropped just where an LF follows it, and the result is not gone over again: "\r\r\n"
// loses its second CR and stays "\r\n".
const HostCase kHostCases[] = {
    {"Empty", ""sv, ""sv},
    {"NoBreaks", "abc"sv, "abc"sv},
    {"CrLfBecomesLf", "a\r\nb\r\n"sv, "a\nb\n"sv},
    {"LoneCrKept", "a\rb"sv, "a\rb"sv},
    {"LoneLfKept", "a\nb"sv, "a\nb"sv},
    {"CrCrLf", "\r\r\n"sv, "\r\n"sv},
    {"CrAtEnd", "x\r"sv, "x\r"sv},
    {"CrLfAtStart", "\r\nx"sv, "\nx"sv},
    {"NulAndInvalidBytesUntouched", "\0\r\n\xff\x80"sv, "\0\n\xff\x80"sv},
};

class ToHostLineBreaksTest : public testing::TestWithParam<HostCase> {};

TEST_P(ToHostLineBreaksTest, GivesExpectedBytes) {
    EXPECT_EQ(editing::ToHostLineBreaks(Bytes(GetParam().input)), Bytes(GetParam().host));
}

INSTANTIATE_TEST_SUITE_P(Table, ToHostLineBreaksTest, testing::ValuesIn(kHostCases),
                         [](const testing::TestParamInfo<HostCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(ToHostLineBreaksProperty, UndoesNormalisationOfLfText) {
    // Text with LF breaks only survives the trip into the editor and back to the clipboard.
    std::mt19937 random(7);
    // Index 3 picks the NUL written in the literal. CR is left out because it would not survive: a
    // lone CR becomes CR LF and comes back as LF.
    std::uniform_int_distribution<int> pick(0, 3);
    // The round number is also the length of the text, so round 0 tries the empty one.
    for (int round = 0; round < 500; ++round) {
        QByteArray text;
        for (int i = 0; i < round; ++i) {
            text += "ab\n\0"[pick(random)];
        }
        ASSERT_EQ(editing::ToHostLineBreaks(editing::NormaliseLineBreaks(text)), text);
    }
}

} // namespace

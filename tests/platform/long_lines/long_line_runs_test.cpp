// SPDX-License-Identifier: GPL-3.0-or-later
// The cutting of long lines into runs the position cache keeps: every run short enough, never a
// character cut in two, no two neighbours alike, the same cutting wherever styling resumes, and
// an edit that changes the runs near it only.
#include "editing/utf8_character.h"
#include "platform/long_lines/long_line_runs.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace runs = platform::long_line_runs;

namespace {

struct Text {
    const char* name;
    std::string bytes;
};

void PrintTo(const Text& text, std::ostream* out) {
    *out << text.name;
}

std::string FromAlphabet(const std::vector<std::string>& alphabet, std::size_t length,
                         unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    while (text.size() < length)
        text += alphabet[pick(random)];
    return text;
}

std::vector<std::string> Letters(const char* letters) {
    std::vector<std::string> alphabet;
    for (const char* c = letters; *c != '\0'; ++c)
        alphabet.emplace_back(1, *c);
    return alphabet;
}

const std::string kBase64 = FromAlphabet(
    Letters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"), 64 * 1024, 1);
const std::string kMinified = FromAlphabet(
    {"var ", "a", "b", "=", "function(", "){", "return ", "x", ";", "}", "\t", "\"s\"", ",", "0"},
    64 * 1024, 2);
const std::string kLatinAndEmoji =
    FromAlphabet({"e", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", " ", "q"}, 64 * 1024, 3);
// No ASCII at all: every cut is a forced one, between characters.
const std::string kOnlyCjk =
    FromAlphabet({"\xE4\xB8\xAD", "\xE6\x96\x87", "\xF0\xA0\x80\x80"}, 16 * 1024, 4);
// Stray bytes, lone lead bytes before ASCII, sequences cut short, control characters.
const std::string kInvalid =
    FromAlphabet({"\xFF", "\xC3", "\x80", "\xE2\x82", "\x01", "\x7F", "\xC3\xA9", "A", "\xF0\x9F"},
                 16 * 1024, 5);

const Text kTexts[] = {{"base64", kBase64},
                       {"minified code", kMinified},
                       {"latin and emoji", kLatinAndEmoji},
                       {"cjk only", kOnlyCjk},
                       {"invalid bytes", kInvalid}};

std::vector<char> Styled(const std::string& line, std::size_t from = 0, char style = 0) {
    std::vector<char> styles(line.size() - from);
    runs::StyleRuns(line.data(), line.size(), from, style, styles.data());
    return styles;
}

// The places where a run starts, the line's start included.
std::vector<std::size_t> RunStarts(const std::vector<char>& styles) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 1; i < styles.size(); ++i)
        if (styles[i] != styles[i - 1])
            starts.push_back(i);
    return starts;
}

class LongLineRuns : public ::testing::TestWithParam<Text> {};

TEST_P(LongLineRuns, RunsAreShortWholeCharactersInAlternatingStyles) {
    const std::string& line = GetParam().bytes;
    const std::vector<char> styles = Styled(line);
    std::vector<std::size_t> starts = RunStarts(styles);
    EXPECT_EQ(starts.size(), runs::StyleRuns(line.data(), line.size(), 0, 0,
                                             std::vector<char>(line.size()).data()));
    EXPECT_EQ(styles[0], 0);
    std::vector<bool> characterStart(line.size() + 1, false);
    for (std::size_t i = 0; i < line.size();) {
        characterStart[i] = true;
        i += static_cast<std::size_t>(
            editing::ReadUtf8Character(line.data() + i, static_cast<qsizetype>(line.size() - i))
                .width);
    }
    starts.push_back(line.size());
    for (std::size_t run = 0; run + 1 < starts.size(); ++run) {
        const std::size_t length = starts[run + 1] - starts[run];
        ASSERT_LE(length, runs::kLongestRun) << "run at " << starts[run];
        ASSERT_TRUE(characterStart[starts[run]]) << "run at " << starts[run];
        ASSERT_GE(styles[starts[run]], 0);
        ASSERT_LT(styles[starts[run]], runs::kStyleCount);
    }
    // Long runs: few lookups per byte. The last run may be short.
    EXPECT_GE(static_cast<double>(line.size()) / static_cast<double>(starts.size() - 1), 24.0);
}

TEST_P(LongLineRuns, ResumingAtAnyRunStartCutsAsFromTheLineStart) {
    const std::string& line = GetParam().bytes;
    const std::vector<char> whole = Styled(line);
    const std::vector<std::size_t> starts = RunStarts(whole);
    for (std::size_t k = 0; k < starts.size(); k += 97) {
        const std::size_t from = starts[k];
        const std::vector<char> resumed = Styled(line, from, whole[from]);
        ASSERT_TRUE(
            std::equal(resumed.begin(), resumed.end(), whole.begin() + static_cast<long>(from)))
            << "resumed at " << from;
    }
}

std::string TestName(const ::testing::TestParamInfo<Text>& text) {
    std::string name = text.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Texts, LongLineRuns, ::testing::ValuesIn(kTexts), TestName);

// A character typed into a text with ASCII in it: the runs from shortly after it on are those
// of the old text, moved by one byte, so the cache finds them again.
TEST(LongLineRunsAfterAnEdit, OnlyRunsNearTheEditChange) {
    for (const std::string* text : {&kBase64, &kMinified, &kLatinAndEmoji}) {
        const std::vector<char> before = Styled(*text);
        std::mt19937 random(7);
        std::uniform_int_distribution<std::size_t> place(0, text->size() - 8192);
        std::size_t changedBytes = 0;
        const int edits = 200;
        for (int edit = 0; edit < edits; ++edit) {
            std::size_t at = place(random);
            while ((static_cast<unsigned char>((*text)[at]) & 0xC0) == 0x80)
                ++at;
            std::string edited = *text;
            edited.insert(at, 1, 'x');
            const std::vector<char> after = Styled(edited);
            // The first byte from which the styles are the old ones, moved by one: within a few
            // hundred bytes mostly, a few thousand at worst.
            std::size_t same = text->size();
            while (same > at && after[same] == before[same - 1])
                --same;
            ASSERT_LT(same - at, 8192u) << "edit at " << at;
            ASSERT_TRUE(
                std::equal(after.begin(), after.begin() + static_cast<long>(at), before.begin()));
            changedBytes += same - at;
        }
        // On average the runs of a few hundred bytes are measured again, not the line's.
        EXPECT_LT(changedBytes / edits, 512u);
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Line breaks normalised piece by piece, as a load reads them: every way of cutting a text into
// pieces must give the bytes that normalising the whole text gives.
#include "editing/chunked_line_breaks.h"
#include "editing/line_breaks.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_view_literals;

// Feeds `text` cut before each of `cuts` (ascending offsets) and finishes.
std::string NormaliseInPieces(std::string_view text, const std::vector<std::size_t>& cuts) {
    editing::ChunkedLineBreaks breaks;
    std::string result;
    std::size_t from = 0;
    auto feed = [&](std::size_t to) {
        std::vector<char> out(editing::ChunkedLineBreaks::OutputRoom(to - from));
        const std::size_t written = breaks.Feed(text.data() + from, to - from, out.data());
        EXPECT_LE(written, out.size());
        result.append(out.data(), written);
        from = to;
    };
    for (const std::size_t cut : cuts)
        feed(cut);
    feed(text.size());
    char tail[2];
    result.append(tail, breaks.Finish(tail));
    return result;
}

struct PieceCase {
    const char* name;
    std::string_view text;
    std::vector<std::size_t> cuts;
    std::string_view normalised;
};

class ChunkedLineBreaksCases : public testing::TestWithParam<PieceCase> {};

TEST_P(ChunkedLineBreaksCases, GivesTheWholeTextsBreaks) {
    const PieceCase& c = GetParam();
    EXPECT_EQ(NormaliseInPieces(c.text, c.cuts), c.normalised);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, ChunkedLineBreaksCases,
    testing::Values(
        // a piece ends between the CR and the LF of one break: still one CR LF
        PieceCase{"CutInsideCrLf", "a\r\nb"sv, {2}, "a\r\nb"sv},
        PieceCase{"CutInsideEveryCrLf", "\r\n\r\n\r\n"sv, {1, 3, 5}, "\r\n\r\n\r\n"sv},
        // a piece ends on a lone CR: the next piece shows it was lone
        PieceCase{"CutAfterLoneCr", "a\rb"sv, {2}, "a\r\nb"sv},
        PieceCase{"CutAfterLoneCrBeforeCr", "a\r\rb"sv, {2}, "a\r\n\r\nb"sv},
        PieceCase{"CutAfterLoneCrBeforeCrLf", "a\r\r\nb"sv, {2}, "a\r\n\r\nb"sv},
        PieceCase{"CutAfterLfBeforeCr", "a\n\rb"sv, {2}, "a\r\n\r\nb"sv},
        // the text ends on a CR held back from the last piece
        PieceCase{"CrAtEndOfText", "a\r"sv, {}, "a\r\n"sv},
        PieceCase{"CrAtEndAfterCut", "ab\r"sv, {2}, "ab\r\n"sv},
        PieceCase{"CrLfAtEndCutBetween", "ab\r\n"sv, {3}, "ab\r\n"sv},
        // pieces of one byte, empty pieces, and a piece holding only the held CR's LF
        PieceCase{"OneByteAtATime", "x\r\r\n\n\ry"sv, {1, 2, 3, 4, 5, 6}, "x\r\n\r\n\r\n\r\ny"sv},
        PieceCase{"EmptyPiecesBetween", "a\rb"sv, {2, 2, 2}, "a\r\nb"sv},
        PieceCase{"PieceIsOnlyTheLf", "a\r\nb"sv, {2, 3}, "a\r\nb"sv},
        PieceCase{"PieceIsOnlyACr", "a\r\r"sv, {1, 2}, "a\r\n\r\n"sv},
        PieceCase{"NoBreaksAtAll", "print 1;"sv, {3}, "print 1;"sv},
        PieceCase{"EmptyText", ""sv, {}, ""sv},
        PieceCase{"NulAndInvalidBytesKept", "\0\r\xff\n\x80"sv, {2, 3}, "\0\r\n\xff\r\n\x80"sv}),
    [](const testing::TestParamInfo<PieceCase>& row) { return std::string(row.param.name); });

TEST(ChunkedLineBreaks, StartsAfreshAfterFinish) {
    // GIVEN a text that ended on a held CR
    editing::ChunkedLineBreaks breaks;
    char out[8];
    EXPECT_EQ(breaks.Feed("a\r", 2, out), 1u);
    ASSERT_EQ(breaks.Finish(out), 2u);
    // WHEN a new text begins with an LF
    const std::size_t written = breaks.Feed("\nb", 2, out);
    // THEN it is a break of its own, not the end of the old CR
    EXPECT_EQ(std::string(out, written), "\r\nb");
}

// Random bytes rich in CR and LF, cut at random places, against the whole-text normalisation.
TEST(ChunkedLineBreaks, AnySplitGivesTheWholeTextsResult) {
    std::mt19937 random(20261215);
    const char kBytes[] = {'\r', '\n', 'a', '\0', '\xff'};
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 64, 'a');
        for (char& byte : text)
            byte = kBytes[random() % sizeof kBytes];
        std::vector<std::size_t> cuts;
        for (std::size_t at = 0; !text.empty() && at < text.size();) {
            at += random() % 6;
            if (at <= text.size())
                cuts.push_back(at);
        }
        const QByteArray whole = editing::NormaliseLineBreaks(
            QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
        ASSERT_EQ(NormaliseInPieces(text, cuts), whole.toStdString())
            << "round " << round << ", text of " << text.size() << " bytes";
    }
}

} // namespace

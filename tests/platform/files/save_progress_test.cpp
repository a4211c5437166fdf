// SPDX-License-Identifier: GPL-3.0-or-later
// A save tells each piece it writes and hears a request to stop only while the file on disk is
// still as it was: then it leaves the folder exactly as it found it. Once it has begun a rewrite
// in place, or is about to rename, it is committed and finishes.
#include "platform/files/files.h"
#include "support/files_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace files_test;
using platform::SaveResult;
using platform::TSaveProgress;
using platform::files::kSavePieceSize;
using platform::files::SetSavePieceHookForTesting;

const std::string kOld = "old text, 19 bytes\n";
// Four pieces, the last of one byte.
const std::string kNew(3 * kSavePieceSize + 1, 'n');

enum class Target { NewFile, ReplacedByRename, RewrittenInPlace };

struct StopCase {
    const char* name;
    Target target;
    int stopAfterPieces; // 0: asked before the save starts
    bool stopHeard;
};

void PrintTo(const StopCase& row, std::ostream* out) {
    *out << row.name;
}

// The pieces a save writes, and a stop asked after the given one.
class PieceWatch {
public:
    PieceWatch(TSaveProgress& progress, int stopAfter) {
        SetSavePieceHookForTesting([this, &progress, stopAfter] {
            if (++m_pieces == stopAfter)
                m_stopTaken = progress.RequestCancel();
        });
    }
    ~PieceWatch() { SetSavePieceHookForTesting({}); }
    PieceWatch(const PieceWatch&) = delete;
    PieceWatch& operator=(const PieceWatch&) = delete;

    int Pieces() const { return m_pieces; }
    bool StopTaken() const { return m_stopTaken; }

private:
    int m_pieces = 0;
    bool m_stopTaken = false;
};

class SaveStop : public testing::TestWithParam<StopCase> {};

TEST_P(SaveStop, LeavesTheFolderAsItWasOrFinishesWhole) {
    const StopCase& row = GetParam();
    // GIVEN the target the row saves to
    ScratchFolder folder;
    const std::string path = folder.Path("t.cgi");
    if (row.target != Target::NewFile)
        WriteBytes(path, kOld);
    if (row.target == Target::RewrittenInPlace)
        Check(::link(path.c_str(), folder.Path("b.cgi").c_str()) == 0, "link");
    const FolderState before = SnapshotOf(folder.Root());
    // WHEN a stop is asked for at the row's moment
    TSaveProgress progress;
    const PieceWatch watch(progress, row.stopAfterPieces);
    if (row.stopAfterPieces == 0) {
        EXPECT_TRUE(progress.RequestCancel());
    }
    const SaveResult result = platform::SaveScriptFile(
        ToQString(path), QByteArrayView(kNew.data(), qsizetype(kNew.size())), &progress);
    // THEN a stop heard leaves everything as it was, at once: no piece after it
    if (row.stopHeard) {
        EXPECT_EQ(result, SaveResult::Stopped);
        EXPECT_EQ(watch.Pieces(), row.stopAfterPieces);
        EXPECT_EQ(SnapshotOf(folder.Root()), before);
        EXPECT_FALSE(progress.Committed());
        return;
    }
    // AND one asked too late is refused, and the save ends whole, every piece told
    EXPECT_EQ(result, SaveResult::Saved);
    EXPECT_FALSE(watch.StopTaken());
    EXPECT_TRUE(progress.Committed());
    EXPECT_EQ(watch.Pieces(), 4);
    EXPECT_EQ(progress.Percent(), 100);
    EXPECT_TRUE(ReadBytes(path) == kNew);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SaveStop,
    testing::Values(StopCase{"NewFileBeforeItStarts", Target::NewFile, 0, true},
                    StopCase{"NewFileAfterAPiece", Target::NewFile, 1, true},
                    StopCase{"RenameAfterAPiece", Target::ReplacedByRename, 2, true},
                    StopCase{"RenameAfterTheLastPiece", Target::ReplacedByRename, 4, true},
                    StopCase{"InPlaceBeforeItBegins", Target::RewrittenInPlace, 0, true},
                    StopCase{"InPlaceOnceBegun", Target::RewrittenInPlace, 1, false}),
    [](const testing::TestParamInfo<StopCase>& param) { return std::string(param.param.name); });

TEST(SaveProgress, TellsTheShareWrittenAsEachPieceGoes) {
    ScratchFolder folder;
    TSaveProgress progress;
    std::vector<int> shares;
    SetSavePieceHookForTesting([&] { shares.push_back(progress.Percent()); });
    const SaveResult result =
        platform::SaveScriptFile(ToQString(folder.Path("t.cgi")),
                                 QByteArrayView(kNew.data(), qsizetype(kNew.size())), &progress);
    SetSavePieceHookForTesting({});
    EXPECT_EQ(result, SaveResult::Saved);
    EXPECT_EQ(shares, (std::vector<int>{33, 66, 99, 100}));
}

} // namespace

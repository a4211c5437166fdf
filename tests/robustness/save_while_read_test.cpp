// SPDX-License-Identifier: GPL-3.0-or-later
// A web server may read a script at any moment, also while it is being saved over: every read
// must see the old script or the new one, whole, never a part of one or a mix of both.
#include "platform/files/files.h"
#include "robustness_support.h"
#include "support/files_test_support.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <sched.h>

namespace {

using namespace files_test;
using robustness::NumberedScript;
using robustness::OtherEntries;
using robustness::Shared;

constexpr const char* kTargetName = "script.cgi";

// Shared between the saving test and the reading child.
struct ReaderTally {
    std::atomic<bool> saving{false};
    std::atomic<bool> stop{false};
    std::atomic<long> reads{0};
    std::atomic<long> readsDuringSave{0};
    std::atomic<long> sawFirst{0};
    std::atomic<long> sawSecond{0};
    std::atomic<long> torn{0};
};

// Reads the whole file again and again until told to stop, sorting each read.
[[noreturn]] void ReadUntilStopped(const std::string& target, const std::string& first,
                                   const std::string& second, ReaderTally& tally) {
    while (!tally.stop) {
        const bool duringSave = tally.saving;
        const std::string bytes = ReadBytes(target);
        if (bytes == first) {
            ++tally.sawFirst;
        } else if (bytes == second) {
            ++tally.sawSecond;
        } else {
            ++tally.torn;
        }
        tally.readsDuringSave += duringSave ? 1 : 0;
        ++tally.reads;
    }
    ::_exit(0);
}

// Bounded polling: true once `condition` holds, false when it has not within the limit.
template <typename Condition> bool WaitFor(Condition condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        ::sched_yield();
    }
    return true;
}

TEST(SaveWhileRead, EveryReadSeesOneWholeVersion) {
    robustness::FastScratchFolder folder;
    const std::string target = folder.Path(kTargetName);
    const QString path = ToQString(target);
    // Large scripts (about 1 and 1.4 MB), so a save takes long enough for reads to overlap it.
    const QByteArray versions[2] = {NumberedScript("old", 30000), NumberedScript("new", 40000)};
    const std::string first = versions[0].toStdString();
    const std::string second = versions[1].toStdString();
    WriteBytes(target, first, 0755);

    Shared<ReaderTally> tally;
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        ReadUntilStopped(target, first, second, *tally);
    }
    ASSERT_TRUE(WaitFor([&] { return tally->reads > 0; })) << "the reader never read";

    // Save until the reader has read often while saves were under way, within a bound.
    constexpr int kMinimumSaves = 20;
    constexpr int kMaximumSaves = 400;
    constexpr long kWantedReadsDuringSave = 50;
    int saves = 0;
    while (saves < kMaximumSaves &&
           (saves < kMinimumSaves || tally->readsDuringSave < kWantedReadsDuringSave)) {
        tally->saving = true;
        platform::SaveScriptFile(path, versions[(saves + 1) % 2]);
        tally->saving = false;
        ++saves;
    }
    tally->stop = true;
    int status = 0;
    ASSERT_EQ(::waitpid(reader, &status, 0), reader);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "reader status " << status;

    EXPECT_EQ(tally->torn, 0) << "of " << tally->reads << " reads";
    EXPECT_GT(tally->readsDuringSave, 0) << "no read overlapped a save";
    EXPECT_GT(tally->sawFirst, 0);
    EXPECT_GT(tally->sawSecond, 0);
    std::printf("%d saves, %ld reads (%ld during a save), %ld torn\n", saves, tally->reads.load(),
                tally->readsDuringSave.load(), tally->torn.load());
    EXPECT_TRUE(OtherEntries(folder.Root(), kTargetName).empty())
        << "a completed save left a file beside the script";
    EXPECT_EQ(LinkStat(target).st_mode & 07777, 0755u);
}

} // namespace

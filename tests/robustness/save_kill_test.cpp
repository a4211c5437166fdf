// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed with SIGKILL at a random moment, hundreds of times over: the script on disk is
// always one of the two versions, whole, with its mode; only the temporary file of the save that
// was cut short may be left beside it, and a save that completes leaves nothing.
#include "platform/files/files.h"
#include "robustness_support.h"
#include "support/files_test_support.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sched.h>
#include <thread>

namespace {

using namespace files_test;
using robustness::IsTemporaryNameFor;
using robustness::NumberedScript;
using robustness::OtherEntries;
using robustness::Shared;

constexpr int kTrials = 300;
constexpr const char* kTargetName = "script.cgi";

// What the saving child has done: saves begun and saves returned.
struct SaveProgress {
    std::atomic<long> started{0};
    std::atomic<long> finished{0};
};

// Saves the two versions in turn, forever: `first` first. Runs in a forked child until killed.
[[noreturn]] void SaveForever(const QString& path, const QByteArray& first,
                              const QByteArray& second, SaveProgress& progress) {
    for (long save = 0;; ++save) {
        progress.started = save + 1;
        try {
            platform::SaveScriptFile(path, save % 2 == 0 ? first : second);
        } catch (...) {
            ::_exit(3);
        }
        progress.finished = save + 1;
    }
}

// How long one save takes here, so the kills can be spread over the first saves of each child.
std::chrono::microseconds TimeOfOneSave(const QString& path, const QByteArray& bytes) {
    constexpr int kSaves = 5;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kSaves; ++i) {
        platform::SaveScriptFile(path, bytes);
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 begin) /
           kSaves;
}

TEST(SaveKilled, DiskAlwaysHoldsAWholeVersionAndItsMode) {
    robustness::FastScratchFolder folder;
    const std::string target = folder.Path(kTargetName);
    const QString path = ToQString(target);
    // Different sizes, so a truncated or an overlong file is told apart as well as a mixed one.
    const QByteArray versions[2] = {NumberedScript("old", 3000), NumberedScript("new", 2000)};
    WriteBytes(target, versions[0].toStdString(), 0755);
    const std::chrono::microseconds saveTime = TimeOfOneSave(path, versions[0]);

    std::mt19937 random(20240611u);
    Shared<SaveProgress> progress;
    int onDisk = 0; // which version the file holds before each trial
    int killedWhileSaving = 0;
    int temporariesLeft = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        progress->started = 0;
        progress->finished = 0;
        const int next = 1 - onDisk;
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            SaveForever(path, versions[next], versions[onDisk], *progress);
        }
        // Bounded: a child that never starts saving fails the test instead of hanging it.
        for (long spin = 0; progress->started == 0 && spin < 100'000'000; ++spin) {
            ::sched_yield();
        }
        ASSERT_NE(progress->started, 0) << "the saver never started";
        // The random moment of the kill, somewhere in the child's first two or three saves.
        std::uniform_int_distribution<long> moment(0, saveTime.count() * 5 / 2);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ASSERT_EQ(::kill(saver, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saver ended on its own, status " << status << ", trial " << trial;

        const long started = progress->started;
        const long finished = progress->finished;
        // Save n (counting from 1) wrote versions[next] when n is odd.
        const auto versionAfter = [&](long saves) { return saves % 2 == 1 ? next : onDisk; };
        const std::string bytes = ReadBytes(target);
        const bool isLastFinished = bytes == versions[versionAfter(finished)].toStdString();
        const bool isOneInProgress = bytes == versions[versionAfter(started)].toStdString();
        ASSERT_TRUE(isLastFinished || isOneInProgress)
            << "trial " << trial << ": " << bytes.size() << " bytes on disk are neither version "
            << "(saves begun " << started << ", returned " << finished << ")";
        ASSERT_EQ(LinkStat(target).st_mode & 07777, 0755u) << "trial " << trial;
        onDisk = versionAfter(isLastFinished ? finished : started);

        killedWhileSaving += started != finished ? 1 : 0;
        for (const std::string& name : OtherEntries(folder.Root(), kTargetName)) {
            ASSERT_TRUE(IsTemporaryNameFor(name, kTargetName))
                << "trial " << trial << " left an unexpected entry: " << name;
            ++temporariesLeft;
            ::unlink(folder.Path(name).c_str());
        }
    }
    // The kills must really have landed inside saves, or the trials proved nothing.
    EXPECT_GT(killedWhileSaving, 0);
    RecordProperty("trials", kTrials);
    RecordProperty("killed_while_saving", killedWhileSaving);
    RecordProperty("temporary_files_left_by_killed_saves", temporariesLeft);
    std::printf("%d kills (a save takes %ld us here), %d inside a save, %d temporary files left\n",
                kTrials, static_cast<long>(saveTime.count()), killedWhileSaving, temporariesLeft);

    platform::SaveScriptFile(path, versions[1]);
    EXPECT_EQ(ReadBytes(target), versions[1].toStdString());
    EXPECT_TRUE(OtherEntries(folder.Root(), kTargetName).empty())
        << "a completed save left a file beside the script";
}

} // namespace

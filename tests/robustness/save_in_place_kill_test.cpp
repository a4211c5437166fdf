// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that must rewrite a file in place (a hard-linked file, a writable file in a folder that
// cannot be written, a file that is a mount point), killed at random moments hundreds of times
// over. After SIGKILL the file is whole (one of the two versions) or, when the kill cut the
// rewrite short, its old version is whole in the save's backup. SIGTERM, SIGQUIT and SIGUSR1 (a
// request to end, one that dumps core, one nobody thinks of) are held off until the save is whole:
// the program still ends by them, and the file is whole with nothing left beside it. The same holds
// for SIGTERM during a save that replaces the file through a temporary one.
#include "platform/files/files.h"
#include "robustness_support.h"
#include "support/files_test_support.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <sched.h>
#include <sys/resource.h>
#include <thread>

namespace {

using namespace files_test;
using robustness::NumberedScript;
using robustness::Shared;

constexpr int kTrials = 300;

enum class Layout { HardLink, UnwritableFolder, BindMount, Replaced };

struct KillCase {
    const char* name;
    Layout layout;
    int signal;
    bool heldOff; // the signal waits for the save under way
};

std::ostream& operator<<(std::ostream& out, const KillCase& killCase) {
    return out << killCase.name;
}

struct SaveProgress {
    std::atomic<long> started{0};
    std::atomic<long> finished{0};
    std::atomic<long> microsecondsPerSave{0};
};

// Whether a name in a folder is one of the backups a save in place makes, whole or unfinished.
bool IsBackupName(const std::string& name) {
    return name.find("-backup") != std::string::npos ||
           (name.size() > 7 && name.compare(name.size() - 7, 7, ".backup") == 0);
}

bool IsUnfinishedBackupName(const std::string& name) {
    return name.find("unfinished-backup") != std::string::npos;
}

// The folder where the script lives, set up for the layout, and where its backups go.
struct Scene {
    std::string script;
    std::string scriptFolder;
    std::string backupFolder;
    bool saverUnprivileged = false;
};

class SaveInPlaceKilled : public testing::TestWithParam<KillCase> {
protected:
    void SetUp() override {
        ::chmod(folder_.Root().c_str(), 0755);
        const char* state = std::getenv("XDG_STATE_HOME");
        savedState_ = state != nullptr ? std::optional<std::string>(state) : std::nullopt;
    }
    void TearDown() override {
        for (const std::string& mount : mounts_) {
            ::umount2(mount.c_str(), MNT_DETACH);
        }
        ::chmod(scene_.scriptFolder.c_str(), 0755);
        if (savedState_) {
            ::setenv("XDG_STATE_HOME", savedState_->c_str(), 1);
        } else {
            ::unsetenv("XDG_STATE_HOME");
        }
    }

    // Returns false (and skips) when this machine cannot make the layout.
    bool Build(Layout layout, const QByteArray& first) {
        const std::string sub = folder_.Path("scripts");
        Check(::mkdir(sub.c_str(), 0755) == 0, "mkdir");
        scene_.scriptFolder = sub;
        scene_.backupFolder = sub;
        scene_.script = sub + "/script.cgi";
        WriteBytes(scene_.script, first.toStdString(), 0755);
        switch (layout) {
        case Layout::Replaced:
            return true;
        case Layout::HardLink:
            Check(::link(scene_.script.c_str(), (sub + "/other-name.cgi").c_str()) == 0, "link");
            return true;
        case Layout::UnwritableFolder: {
            const std::string state = folder_.Path("state");
            Check(::mkdir(state.c_str(), 0755) == 0, "mkdir state");
            ::setenv("XDG_STATE_HOME", state.c_str(), 1);
            scene_.backupFolder = state + "/" + program_invocation_short_name;
            if (IsRoot()) {
                // Root writes any folder: the saver runs as nobody, owning the file and the
                // state folder but not the script's folder.
                Check(::chown(scene_.script.c_str(), kUnprivilegedUid, kUnprivilegedGid) == 0 &&
                          ::chown(state.c_str(), kUnprivilegedUid, kUnprivilegedGid) == 0,
                      "chown");
                scene_.saverUnprivileged = true;
            } else {
                Check(::chmod(sub.c_str(), 0555) == 0, "chmod folder");
            }
            return true;
        }
        case Layout::BindMount: {
            if (!IsRoot()) {
                return false;
            }
            const std::string host = folder_.Path("host.cgi");
            WriteBytes(host, first.toStdString(), 0755);
            if (::mount(host.c_str(), scene_.script.c_str(), nullptr, MS_BIND, nullptr) != 0) {
                return false;
            }
            mounts_.push_back(scene_.script);
            return true;
        }
        }
        return false;
    }

    // Runs `body` in a forked child as the layout's saver.
    pid_t Fork(const std::function<void()>& body) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (scene_.saverUnprivileged && !BecomeUnprivileged()) {
                ::_exit(4);
            }
            body();
            ::_exit(0);
        }
        return child;
    }

    std::vector<std::string> Backups() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(scene_.backupFolder, error)) {
            if (IsBackupName(entry.path().filename().string())) {
                names.push_back(entry.path().string());
            }
        }
        return names;
    }

    // Entries beside the script that are neither the script nor a fixture of the layout.
    std::vector<std::string> Strays() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(scene_.scriptFolder)) {
            const std::string name = entry.path().filename().string();
            if (name != "script.cgi" && name != "other-name.cgi" && !IsBackupName(name)) {
                names.push_back(name);
            }
        }
        return names;
    }

    robustness::FastScratchFolder folder_;
    Scene scene_;
    std::vector<std::string> mounts_;
    std::optional<std::string> savedState_;
};

TEST_P(SaveInPlaceKilled, FileOrItsBackupIsAlwaysWhole) {
    const KillCase& killCase = GetParam();
    const QByteArray versions[2] = {NumberedScript("old", 3000), NumberedScript("new", 2000)};
    if (!Build(killCase.layout, versions[0])) {
        GTEST_SKIP() << "this machine cannot make the layout (root needed)";
    }
    const QString path = ToQString(scene_.script);
    Shared<SaveProgress> progress;

    // How long one save takes here, measured as the saver, so the kills fall inside saves.
    const pid_t timer = Fork([&] {
        constexpr int kSaves = 5;
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < kSaves; ++i) {
            platform::SaveScriptFile(path, versions[0]);
        }
        progress->microsecondsPerSave = std::chrono::duration_cast<std::chrono::microseconds>(
                                            std::chrono::steady_clock::now() - begin)
                                            .count() /
                                        kSaves;
    });
    int status = 0;
    ASSERT_EQ(::waitpid(timer, &status, 0), timer);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const long saveTime = std::max<long>(progress->microsecondsPerSave, 1);

    std::mt19937 random(20261215u + static_cast<unsigned>(killCase.layout));
    int onDisk = 0;
    int killedWhileSaving = 0;
    int tornWithBackupWhole = 0;
    int backupsLeft = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        progress->started = 0;
        progress->finished = 0;
        // What the file holds as this trial's saves begin, read from the disk.
        const std::string start = ReadBytes(scene_.script);
        ASSERT_TRUE(start == versions[0].toStdString() || start == versions[1].toStdString())
            << "trial " << trial << " begins with a torn file";
        onDisk = start == versions[1].toStdString() ? 1 : 0;
        const int next = 1 - onDisk;
        const pid_t saver = Fork([&] {
            // A core limit of one byte: SIGQUIT writes no core file, nor feeds a core pipe.
            const struct rlimit noCore = {1, 1};
            ::setrlimit(RLIMIT_CORE, &noCore);
            for (long save = 0;; ++save) {
                progress->started = save + 1;
                try {
                    platform::SaveScriptFile(path, versions[save % 2 == 0 ? next : onDisk]);
                } catch (...) {
                    ::_exit(3);
                }
                progress->finished = save + 1;
            }
        });
        ASSERT_GE(saver, 0);
        for (long spin = 0; progress->started == 0 && spin < 100'000'000; ++spin) {
            ::sched_yield();
        }
        ASSERT_NE(progress->started, 0) << "the saver never started";
        std::uniform_int_distribution<long> moment(0, saveTime * 5 / 2);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ASSERT_EQ(::kill(saver, killCase.signal), 0);
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == killCase.signal)
            << "the saver did not end by the signal, status " << status << ", trial " << trial;

        const long started = progress->started;
        const long finished = progress->finished;
        const auto versionAfter = [&](long saves) { return saves % 2 == 1 ? next : onDisk; };
        const std::string bytes = ReadBytes(scene_.script);
        const std::vector<std::string> backups = Backups();
        const bool isLastFinished = bytes == versions[versionAfter(finished)].toStdString();
        const bool isOneInProgress = bytes == versions[versionAfter(started)].toStdString();
        killedWhileSaving += started != finished ? 1 : 0;
        if (killCase.heldOff) {
            // Held off: the save under way always completes, and cleans up after itself.
            ASSERT_TRUE(isLastFinished || isOneInProgress) << "trial " << trial;
            ASSERT_TRUE(backups.empty()) << "trial " << trial << " left " << backups.front();
        } else if (!isLastFinished && !isOneInProgress) {
            // The rewrite was cut short: the old bytes must be whole in the one backup.
            ASSERT_EQ(backups.size(), 1u) << "trial " << trial << ": torn file, no backup";
            ASSERT_FALSE(
                IsUnfinishedBackupName(std::filesystem::path(backups.front()).filename().string()))
                << "trial " << trial << ": torn file, its backup unfinished";
            ASSERT_EQ(ReadBytes(backups.front()), versions[versionAfter(finished)].toStdString())
                << "trial " << trial << ": torn file and its backup is not the old version";
            ++tornWithBackupWhole;
            WriteBytes(scene_.script, ReadBytes(backups.front()), 0755); // as a user would
        }
        // Whatever the moment, a file named as a whole backup holds the old version exactly.
        for (const std::string& backup : backups) {
            if (!IsUnfinishedBackupName(std::filesystem::path(backup).filename().string())) {
                ASSERT_TRUE(ReadBytes(backup) == versions[versionAfter(finished)].toStdString())
                    << "trial " << trial << ": " << backup << " is not the old version";
            }
        }
        onDisk = bytes == versions[1].toStdString() ? 1 : 0;
        if (!isLastFinished && !isOneInProgress) {
            onDisk = versionAfter(finished);
        }
        ASSERT_EQ(LinkStat(scene_.script).st_mode & 07777, 0755u) << "trial " << trial;
        ASSERT_TRUE(Strays().empty()) << "trial " << trial << " left " << Strays().front();
        for (const std::string& backup : backups) {
            ++backupsLeft;
            Check(::unlink(backup.c_str()) == 0, "unlink " + backup);
        }
    }
    EXPECT_GT(killedWhileSaving, 0) << "no kill landed inside a save";
    if (killCase.layout == Layout::HardLink) {
        EXPECT_EQ(LinkStat(scene_.script).st_nlink, 2u);
    }
    RecordProperty("trials", kTrials);
    RecordProperty("killed_while_saving", killedWhileSaving);
    RecordProperty("torn_with_backup_whole", tornWithBackupWhole);
    RecordProperty("backups_left", backupsLeft);
    std::printf("%s: %d kills (a save takes %ld us here), %d inside a save, %d torn files with "
                "their backup whole, %d backups left, 0 bytes lost\n",
                killCase.name, kTrials, saveTime, killedWhileSaving, tornWithBackupWhole,
                backupsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SaveInPlaceKilled,
    testing::Values(KillCase{"HardLinkKill", Layout::HardLink, SIGKILL, false},
                    KillCase{"HardLinkTerm", Layout::HardLink, SIGTERM, true},
                    KillCase{"HardLinkQuit", Layout::HardLink, SIGQUIT, true},
                    KillCase{"HardLinkUser1", Layout::HardLink, SIGUSR1, true},
                    KillCase{"UnwritableFolderKill", Layout::UnwritableFolder, SIGKILL, false},
                    KillCase{"UnwritableFolderTerm", Layout::UnwritableFolder, SIGTERM, true},
                    KillCase{"UnwritableFolderQuit", Layout::UnwritableFolder, SIGQUIT, true},
                    KillCase{"BindMountKill", Layout::BindMount, SIGKILL, false},
                    KillCase{"BindMountTerm", Layout::BindMount, SIGTERM, true},
                    KillCase{"ReplacedTerm", Layout::Replaced, SIGTERM, true},
                    KillCase{"ReplacedUser1", Layout::Replaced, SIGUSR1, true}),
    [](const testing::TestParamInfo<KillCase>& row) { return std::string(row.param.name); });

} // namespace

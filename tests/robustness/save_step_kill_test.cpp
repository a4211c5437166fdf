// SPDX-License-Identifier: GPL-3.0-or-later
// Saves killed at each step of their way, with no timing luck: this program wraps the save's
// system calls (it links the file library statically, so the library's calls land here first) and
// a forked saver kills itself with SIGKILL when the chosen call comes. Whatever the step, the
// file is whole (its old bytes or its new ones), or a rewrite in place was cut short and a whole
// backup of the old bytes exists; a file named as a backup always holds the old bytes exactly,
// holes included; and every file the save left behind is found by the next open, as what it is,
// under a hidden name.
#include "platform/files/files.h"
#include "robustness_support.h"
#include "support/files_test_support.h"
#include "support/limited_child.h"

#include <algorithm>
#include <cstdarg>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <set>

namespace {

// The moments a saver can be stopped at: just before the `nth` such call.
enum class Step {
    None,
    WriteOther,      // a write to the file the save makes (the backup, the new file)
    SyncOther,       // the sync of that file
    RenameNoReplace, // giving the whole backup its name
    SyncFolder,      // a folder's sync
    WriteTarget,     // a write to the file itself
    Unlink,          // a removal
    Rename,          // the new file renamed over the file
};

// What the saver's wrappers do; set in the child only.
struct Plan {
    Step step = Step::None;
    int nth = 0;
    bool copyThroughBuffer = false; // copy_file_range fails as across file systems
    bool noRenameNoReplace = false; // the file system lacks RENAME_NOREPLACE
    bool noUnnamedFiles = false;    // nor has it unnamed temporary files
    ino_t target = 0;
};

Plan g_plan;
int g_reached = 0;
// Writes go in pieces of this size at most, so a copy or a rewrite can be stopped part-way.
constexpr std::size_t kPiece = 64 * 1024;

void Reach(Step step) {
    if (g_plan.step == step && ++g_reached == g_plan.nth) {
        ::raise(SIGKILL);
    }
}

bool IsTarget(int fd) {
    struct stat info {};
    return g_plan.target != 0 && ::fstat(fd, &info) == 0 && info.st_ino == g_plan.target;
}

bool IsFolder(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

template <typename Function> Function* Next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

int OpenChecked(int flags) {
    if (g_plan.noUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return 0;
}

} // namespace

extern "C" {

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    static auto* const real = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    if (g_plan.step != Step::None) {
        Reach(IsTarget(fd) ? Step::WriteTarget : Step::WriteOther);
    }
    return real(fd, buffer, std::min(size, kPiece), offset);
}

ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t size,
                        unsigned int flags) {
    static auto* const real =
        Next<ssize_t(int, off_t*, int, off_t*, size_t, unsigned int)>("copy_file_range");
    if (g_plan.copyThroughBuffer) {
        errno = EXDEV;
        return -1;
    }
    if (g_plan.step != Step::None) {
        Reach(IsTarget(out) ? Step::WriteTarget : Step::WriteOther);
    }
    return real(in, inOffset, out, outOffset, std::min(size, kPiece), flags);
}

int fsync(int fd) {
    static auto* const real = Next<int(int)>("fsync");
    if (g_plan.step != Step::None && !IsTarget(fd)) {
        Reach(IsFolder(fd) ? Step::SyncFolder : Step::SyncOther);
    }
    return real(fd);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    static auto* const real = Next<int(int, const char*, int, const char*, unsigned)>("renameat2");
    if (g_plan.noRenameNoReplace && (flags & RENAME_NOREPLACE) != 0) {
        errno = EINVAL;
        return -1;
    }
    Reach(Step::RenameNoReplace);
    return real(fromFolder, from, toFolder, to, flags);
}

int rename(const char* from, const char* to) {
    static auto* const real = Next<int(const char*, const char*)>("rename");
    Reach(Step::Rename);
    return real(from, to);
}

int unlink(const char* name) {
    static auto* const real = Next<int(const char*)>("unlink");
    Reach(Step::Unlink);
    return real(name);
}

int open(const char* name, int flags, ...) {
    static auto* const real = Next<int(const char*, int, ...)>("open");
    va_list arguments;
    va_start(arguments, flags);
    const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = creates ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    return OpenChecked(flags) != 0 ? -1 : real(name, flags, mode);
}

int open64(const char* name, int flags, ...) {
    static auto* const real = Next<int(const char*, int, ...)>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = creates ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    return OpenChecked(flags) != 0 ? -1 : real(name, flags, mode);
}

} // extern "C"

namespace {

using namespace files_test;

// A save of these few bytes takes milliseconds; only a hang comes near this, and it stays within
// the test's own time limit (tests/CMakeLists.txt).
constexpr int kSaverSeconds = 10;

enum class Layout {
    HardLink,         // rewritten in place, the backup beside it
    UnwritableFolder, // rewritten in place, the backup in the state folder (root: as nobody)
    Replaced,         // replaced by a new file
};

// What the file holds after the kill.
enum class Left { Old, New, Torn };

struct StepCase {
    const char* name;
    Layout layout;
    Plan plan;
    Left file;
    int backups;     // whole backups the open must name
    int unfinished;  // unfinished backups
    int temporaries; // new files never renamed over the file
    std::size_t leafLength = 10;
};

void PrintTo(const StepCase& row, std::ostream* out) {
    *out << row.name;
}

Plan At(Step step, int nth) {
    Plan plan;
    plan.step = step;
    plan.nth = nth;
    return plan;
}

Plan ThroughBuffer(Plan plan) {
    plan.copyThroughBuffer = true;
    return plan;
}

Plan WithoutRenameNoReplace(Plan plan) {
    plan.noRenameNoReplace = true;
    return plan;
}

Plan WithoutUnnamedFiles(Plan plan) {
    plan.noUnnamedFiles = true;
    return plan;
}

// The old file: data, a hole, data and a hole at its end, so a copy comes in several pieces and
// a backup that drops a hole or the end is caught.
std::string OldBytes() {
    const QByteArray lines = robustness::NumberedScript("old", 12000);
    Check(lines.size() >= 1000 + 256 * 1024, "the old lines are too short");
    std::string bytes(lines.constData(), 256 * 1024);
    bytes.append(256 * 1024, '\0');
    bytes.append(lines.constData() + 1000, 256 * 1024);
    bytes.append(512 * 1024, '\0');
    return bytes;
}

// Writes the old file with its holes as holes.
void WriteSparse(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
    Check(fd >= 0, "open " + path);
    for (std::size_t at = 0; at < bytes.size(); at += 4096) {
        const std::string block = bytes.substr(at, 4096);
        if (block.find_first_not_of('\0') != std::string::npos) {
            Check(::pwrite(fd, block.data(), block.size(), static_cast<off_t>(at)) ==
                      static_cast<ssize_t>(block.size()),
                  "pwrite");
        }
    }
    Check(::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::close(fd) == 0, "ftruncate");
    Check(::chmod(path.c_str(), 0755) == 0, "chmod");
}

const std::string kNew = robustness::NumberedScript("new", 9000).toStdString();

const StepCase kStepCases[] = {
    {"BeforeTheBackupsFirstByte", Layout::HardLink, At(Step::WriteOther, 1), Left::Old, 0, 1, 0},
    {"HalfwayThroughTheBackup", Layout::HardLink, At(Step::WriteOther, 3), Left::Old, 0, 1, 0},
    {"HalfwayThroughTheBackupCopiedThroughABuffer", Layout::HardLink,
     ThroughBuffer(At(Step::WriteOther, 3)), Left::Old, 0, 1, 0},
    {"BackupWrittenNotSynced", Layout::HardLink, At(Step::SyncOther, 1), Left::Old, 0, 1, 0},
    {"BackupSyncedNotNamed", Layout::HardLink, At(Step::RenameNoReplace, 1), Left::Old, 0, 1, 0},
    {"BackupNamedFolderNotSynced", Layout::HardLink, At(Step::SyncFolder, 1), Left::Old, 1, 0, 0},
    {"BackupNamedFolderNotSynced255ByteName", Layout::HardLink, At(Step::SyncFolder, 1), Left::Old,
     1, 0, 0, 255},
    {"BackupLinkedToItsNameNotYetUnlinked", Layout::HardLink,
     WithoutRenameNoReplace(At(Step::Unlink, 1)), Left::Old, 1, 1, 0},
    {"DuringTheRewrite", Layout::HardLink, At(Step::WriteTarget, 3), Left::Torn, 1, 0, 0},
    {"RewrittenBackupNotRemoved", Layout::HardLink, At(Step::Unlink, 1), Left::New, 1, 0, 0},
    {"InPlaceSaveCompletes", Layout::HardLink, At(Step::None, 0), Left::New, 0, 0, 0},
    {"StateFolderHalfwayThroughTheBackup", Layout::UnwritableFolder, At(Step::WriteOther, 3),
     Left::Old, 0, 1, 0},
    {"StateFolderBackupSyncedNotNamed", Layout::UnwritableFolder, At(Step::RenameNoReplace, 1),
     Left::Old, 0, 1, 0},
    {"StateFolderBackupLinkedNotYetUnlinked", Layout::UnwritableFolder,
     WithoutRenameNoReplace(At(Step::Unlink, 1)), Left::Old, 1, 1, 0},
    {"StateFolderDuringTheRewrite", Layout::UnwritableFolder, At(Step::WriteTarget, 3), Left::Torn,
     1, 0, 0},
    {"StateFolderRewrittenBackupNotRemoved", Layout::UnwritableFolder, At(Step::Unlink, 1),
     Left::New, 1, 0, 0},
    {"NewFileNamedNotRenamed", Layout::Replaced, At(Step::Rename, 1), Left::Old, 0, 0, 1},
    {"NewFileNamedNotRenamed255ByteName", Layout::Replaced, At(Step::Rename, 1), Left::Old, 0, 0, 1,
     255},
    {"NewFileNamedFromTheStartHalfWritten", Layout::Replaced,
     WithoutUnnamedFiles(At(Step::WriteOther, 3)), Left::Old, 0, 0, 1},
    {"ReplacingSaveCompletes", Layout::Replaced, At(Step::None, 0), Left::New, 0, 0, 0},
};

bool IsBackupLeaf(const std::string& leaf) {
    return leaf.size() >= 7 && (leaf.find("-backup") != std::string::npos ||
                                leaf.compare(leaf.size() - 7, 7, ".backup") == 0);
}

bool IsUnfinishedLeaf(const std::string& leaf) {
    return leaf.find("unfinished-backup") != std::string::npos;
}

std::string LeafOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::set<std::string> Names(const QStringList& names) {
    std::set<std::string> set;
    for (const QString& name : names) {
        set.insert(name.toStdString());
    }
    return set;
}

class SaveKilledAtAStep : public testing::TestWithParam<StepCase> {};

TEST_P(SaveKilledAtAStep, FileWholeBackupWholeAndEveryLeftoverFound) {
    const StepCase& row = GetParam();
    if (row.layout == Layout::UnwritableFolder && !IsRoot()) {
        // As an ordinary user the folder's mode would keep the state folder from being found.
        GTEST_SKIP() << "needs root to save as another user";
    }
    ScratchFolder scratch;
    const std::string folder = scratch.MakeFolder("scripts", 0777);
    const std::string stateHome = scratch.MakeFolder("state");
    const StateHomeAt state(stateHome);
    const std::string stateFolder = stateHome + "/" + program_invocation_short_name;
    const std::string file = folder + "/" + std::string(row.leafLength - 4, 's') + ".cgi";
    const std::string old = OldBytes();
    WriteSparse(file, old);
    std::set<std::string> fixtures = {LeafOf(file)};
    bool asNobody = false;
    if (row.layout == Layout::HardLink) {
        Check(::link(file.c_str(), (folder + "/other.cgi").c_str()) == 0, "link");
        fixtures.insert("other.cgi");
    } else if (row.layout == Layout::UnwritableFolder) {
        GiveToUnprivileged(file);
        GiveToUnprivileged(stateHome);
        Check(::chmod(folder.c_str(), 0755) == 0, "chmod");
        asNobody = true;
    }
    const ino_t inode = LinkStat(file).st_ino;

    const auto save = [&] {
        if (asNobody && !BecomeUnprivileged())
            return 4;
        g_plan = row.plan;
        g_plan.target = inode;
        try {
            platform::SaveScriptFile(ToQString(file), QByteArray::fromStdString(kNew));
        } catch (...) {
            return 3;
        }
        return 0;
    };
    const test_support::ChildEnd end = test_support::RunInBoundedChild(
        ::testing::UnitTest::GetInstance()->current_test_info()->name(), save, kSaverSeconds);
    ASSERT_FALSE(end.hung) << "the save hung";
    if (row.plan.step == Step::None) {
        ASSERT_TRUE(!end.signalled && end.code == 0)
            << (end.signalled ? "signal " : "status ") << end.code;
    } else {
        ASSERT_TRUE(end.signalled && end.code == SIGKILL)
            << "the save never came to the step (" << (end.signalled ? "signal " : "status ")
            << end.code << ")";
    }

    const std::string bytes = ReadBytes(file);
    switch (row.file) {
    case Left::Old:
        EXPECT_TRUE(bytes == old) << "the file is not its old self";
        break;
    case Left::New:
        EXPECT_TRUE(bytes == kNew) << "the file is not its new self";
        break;
    case Left::Torn:
        EXPECT_TRUE(bytes != old && bytes != kNew) << "the kill came after the rewrite";
        break;
    }
    if (row.layout != Layout::Replaced) {
        EXPECT_EQ(LinkStat(file).st_ino, inode) << "not saved in place";
    }

    // Every file the save left, beside the file or in the state folder.
    std::vector<std::string> left;
    for (const std::string& place : {folder, stateFolder}) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(place, error)) {
            const std::string leaf = entry.path().filename().string();
            if (place != folder || fixtures.count(leaf) == 0) {
                left.push_back(entry.path().string());
            }
        }
    }
    for (const std::string& name : left) {
        const std::string leaf = LeafOf(name);
        if (IsBackupLeaf(leaf) && !IsUnfinishedLeaf(leaf)) {
            EXPECT_TRUE(ReadBytes(name) == old)
                << name << " is named as a backup but does not hold the old bytes";
        }
        if (name.compare(0, folder.size() + 1, folder + "/") == 0) {
            EXPECT_EQ(leaf.front(), '.') << name << " is not hidden";
        }
    }

    // The next open, by the user who saved.
    if (asNobody) {
        Check(::seteuid(kUnprivilegedUid) == 0, "seteuid");
    }
    const platform::LeftoverFiles found = platform::LeftoverFilesOf(ToQString(file));
    if (asNobody) {
        Check(::seteuid(0) == 0, "seteuid back");
    }
    EXPECT_EQ(found.backups.size(), row.backups);
    EXPECT_EQ(found.unfinished.size(), row.unfinished);
    EXPECT_EQ(found.temporaries.size(), row.temporaries);
    for (const QString& backup : found.backups) {
        EXPECT_TRUE(ReadBytes(backup.toStdString()) == old) << backup.toStdString();
    }
    if (row.layout == Layout::Replaced && row.plan.step == Step::Rename) {
        ASSERT_EQ(found.temporaries.size(), 1);
        EXPECT_TRUE(ReadBytes(found.temporaries.front().toStdString()) == kNew)
            << "the new file named before its rename is not the whole new text";
    }
    std::set<std::string> reported = Names(found.backups);
    reported.merge(Names(found.unfinished));
    reported.merge(Names(found.temporaries));
    EXPECT_EQ(std::set<std::string>(left.begin(), left.end()), reported)
        << "a file the save left is not reported, or something else is";
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveKilledAtAStep, testing::ValuesIn(kStepCases),
                         [](const testing::TestParamInfo<StepCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace

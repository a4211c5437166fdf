// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a save's system calls, seen by wrapping them in this program (which links the file
// library statically, so its calls land here first) and passing them on to the C library. A kill
// cannot show a missing sync, because the kernel's cache outlives the process; a power cut can:
// bytes that take the script's name before they are synced may come back empty or short, and a
// rename whose folder is not synced may be undone. So: the bytes under the final name are synced
// before they take it, the folder is synced after; a save in place syncs its whole backup (and
// the backup's name) before the first byte of the file changes, and syncs the file before the
// backup goes.
// The same wrappers make calls fail on purpose, to see what a failed save leaves behind: a save in
// place that fails leaves the file exactly as it was, or, when its old bytes could not be put
// back, their backup; one that cannot reserve the room it needs stops before any backup; a file
// system without unnamed temporary files gets a named one, which no failure leaves behind. And
// they swap a FIFO in for the file at the moment a save in place opens it.
#include "platform/files/files.h"
#include "support/files_test_support.h"

#include <algorithm>
#include <cstdarg>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

enum class Call { Write, Truncate, Sync, Rename, Link, Unlink, CreateUnnamed, Reserve };

struct Event {
    Call call;
    ino_t inode = 0;
    std::string name; // the new name of a rename or link, the removed name of an unlink
};

bool g_recording = false;
std::vector<Event> g_events;

void Record(Call call, ino_t inode, std::string name = {}) {
    if (g_recording) {
        g_events.push_back(Event{call, inode, std::move(name)});
    }
}

void RecordFd(Call call, int fd) {
    struct stat info {};
    if (g_recording && ::fstat(fd, &info) == 0) {
        Record(call, info.st_ino);
    }
}

std::optional<ino_t> InodeOf(const char* name, bool follow) {
    struct stat info {};
    if ((follow ? ::stat(name, &info) : ::lstat(name, &info)) != 0) {
        return std::nullopt;
    }
    return info.st_ino;
}

// A call made to fail: of one kind, on one file (by inode; 0 for every file), `times` times
// (-1: every time).
struct Fault {
    Call call;
    ino_t inode = 0;
    int error = EIO;
    int times = -1;
    bool allButInode = false; // fails on every file but `inode` instead
};

std::vector<Fault> g_faults;
// Files other than this one lose their set-gid bit when their mode is set, as on a file system
// that drops it (0: none).
ino_t g_setGidKeptOnlyBy = 0;
// The name that becomes a FIFO just before it is next opened for reading and writing, as when
// someone swaps it between the save's look at the file and its open (empty: none).
std::string g_fifoBeforeOpen;

// Whether this call must fail, with errno set when it must.
bool Injected(Call call, ino_t inode) {
    for (Fault& fault : g_faults) {
        const bool onThisFile = fault.inode == 0 || (fault.inode == inode) != fault.allButInode;
        if (fault.call == call && onThisFile && fault.times != 0) {
            if (fault.times > 0) {
                --fault.times;
            }
            errno = fault.error;
            return true;
        }
    }
    return false;
}

ino_t InodeOfDescriptor(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? info.st_ino : 0;
}

bool InjectedFd(Call call, int fd) {
    return !g_faults.empty() && Injected(call, InodeOfDescriptor(fd));
}

mode_t CreationMode(int flags, va_list arguments) {
    const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return creates ? va_arg(arguments, mode_t) : 0;
}

bool CreateUnnamedRefused(int flags) {
    return (flags & O_TMPFILE) == O_TMPFILE && !g_faults.empty() &&
           Injected(Call::CreateUnnamed, 0);
}

void SwapInFifoBeforeOpen(const char* name, int flags) {
    if (g_fifoBeforeOpen.empty() || g_fifoBeforeOpen != name || (flags & O_ACCMODE) != O_RDWR ||
        (flags & O_CREAT) != 0) {
        return;
    }
    const bool recording = std::exchange(g_recording, false); // not the save's own doing
    if (::unlink(name) != 0 || ::mkfifo(name, 0644) != 0) {
        std::abort();
    }
    g_recording = recording;
    g_fifoBeforeOpen.clear();
}

template <typename Function> Function* Next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

// A call on the descriptor `fd` that a row may make fail: it fails, errno set, when a fault is
// injected for it; otherwise the real call is made and recorded once it did its work (a write
// once it wrote a byte, a sync or a truncation once it returned 0).
template <typename Real> auto Watched(Call call, int fd, Real real) -> decltype(real()) {
    using Result = decltype(real());
    if (InjectedFd(call, fd)) {
        return Result{-1};
    }
    const Result result = real();
    if (std::is_same_v<Result, ssize_t> ? result > 0 : result == 0) {
        RecordFd(call, fd);
    }
    return result;
}

} // namespace

extern "C" {

int fsync(int fd) {
    static auto* const real = Next<int(int)>("fsync");
    return Watched(Call::Sync, fd, [fd] { return real(fd); });
}

int fdatasync(int fd) {
    static auto* const real = Next<int(int)>("fdatasync");
    return Watched(Call::Sync, fd, [fd] { return real(fd); });
}

// Never made to fail: the test's own output and fixtures go through it.
ssize_t write(int fd, const void* buffer, size_t size) {
    static auto* const real = Next<ssize_t(int, const void*, size_t)>("write");
    const ssize_t result = real(fd, buffer, size);
    if (result > 0) {
        RecordFd(Call::Write, fd);
    }
    return result;
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    static auto* const real = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    return Watched(Call::Write, fd, [=] { return real(fd, buffer, size, offset); });
}

ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t size,
                        unsigned int flags) {
    static auto* const real =
        Next<ssize_t(int, off_t*, int, off_t*, size_t, unsigned int)>("copy_file_range");
    return Watched(Call::Write, out,
                   [=] { return real(in, inOffset, out, outOffset, size, flags); });
}

// Made to fail as a write is (it changes the file's bytes), and recorded as what it is.
int ftruncate(int fd, off_t length) {
    static auto* const real = Next<int(int, off_t)>("ftruncate");
    if (InjectedFd(Call::Write, fd)) {
        return -1;
    }
    const int result = real(fd, length);
    if (result == 0) {
        RecordFd(Call::Truncate, fd);
    }
    return result;
}

int rename(const char* from, const char* to) {
    static auto* const real = Next<int(const char*, const char*)>("rename");
    const std::optional<ino_t> inode = InodeOf(from, false);
    if (!g_faults.empty() && Injected(Call::Rename, inode.value_or(0))) {
        return -1;
    }
    const int result = real(from, to);
    if (result == 0 && inode) {
        Record(Call::Rename, *inode, to);
    }
    return result;
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    static auto* const real = Next<int(int, const char*, int, const char*, unsigned)>("renameat2");
    struct stat info {};
    const bool known = ::fstatat(fromFolder, from, &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (!g_faults.empty() && Injected(Call::Rename, known ? info.st_ino : 0)) {
        return -1;
    }
    const int result = real(fromFolder, from, toFolder, to, flags);
    if (result == 0 && known) {
        Record(Call::Rename, info.st_ino, to);
    }
    return result;
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    static auto* const real = Next<int(int, const char*, int, const char*, int)>("linkat");
    const int result = real(fromFolder, from, toFolder, to, flags);
    if (result == 0) {
        struct stat info {};
        if (::fstatat(toFolder, to, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            Record(Call::Link, info.st_ino, to);
        }
    }
    return result;
}

int link(const char* from, const char* to) {
    static auto* const real = Next<int(const char*, const char*)>("link");
    const int result = real(from, to);
    if (result == 0) {
        if (const std::optional<ino_t> inode = InodeOf(to, false)) {
            Record(Call::Link, *inode, to);
        }
    }
    return result;
}

int unlink(const char* name) {
    static auto* const real = Next<int(const char*)>("unlink");
    const std::optional<ino_t> inode = InodeOf(name, false);
    const int result = real(name);
    if (result == 0 && inode) {
        Record(Call::Unlink, *inode, name);
    }
    return result;
}

int fallocate(int fd, int mode, off_t offset, off_t length) {
    static auto* const real = Next<int(int, int, off_t, off_t)>("fallocate");
    return Watched(Call::Reserve, fd, [=] { return real(fd, mode, offset, length); });
}

int fallocate64(int fd, int mode, off_t offset, off_t length) {
    static auto* const real = Next<int(int, int, off_t, off_t)>("fallocate64");
    return Watched(Call::Reserve, fd, [=] { return real(fd, mode, offset, length); });
}

int fchmod(int fd, mode_t mode) {
    static auto* const real = Next<int(int, mode_t)>("fchmod");
    if (g_setGidKeptOnlyBy != 0 && InodeOfDescriptor(fd) != g_setGidKeptOnlyBy) {
        mode &= ~mode_t{S_ISGID};
    }
    return real(fd, mode);
}

// Both names of open(): the file library may be built to call either. The mode is there only
// when a file may be created.
int open(const char* name, int flags, ...) {
    static auto* const real = Next<int(const char*, int, ...)>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = CreationMode(flags, arguments);
    va_end(arguments);
    SwapInFifoBeforeOpen(name, flags);
    return CreateUnnamedRefused(flags) ? -1 : real(name, flags, mode);
}

int open64(const char* name, int flags, ...) {
    static auto* const real = Next<int(const char*, int, ...)>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = CreationMode(flags, arguments);
    va_end(arguments);
    SwapInFifoBeforeOpen(name, flags);
    return CreateUnnamedRefused(flags) ? -1 : real(name, flags, mode);
}

} // extern "C"

namespace {

using namespace files_test;

const std::string kOld(70000, 'o');
const std::string kNew = "#!/usr/bin/perl\r\nprint \"new\";\r\n";

// The events of one save of `text` to `path`.
std::vector<Event> EventsOfSave(const std::string& path, const std::string& text) {
    g_events.clear();
    g_recording = true;
    platform::SaveScriptFile(ToQString(path), QByteArray::fromStdString(text));
    g_recording = false;
    return g_events;
}

// Positions of the events matching `call` and `inode`.
std::vector<std::size_t> Find(const std::vector<Event>& events, Call call, ino_t inode) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].call == call && events[i].inode == inode) {
            found.push_back(i);
        }
    }
    return found;
}

// Positions of the writes and truncations of `inode`.
std::vector<std::size_t> Changes(const std::vector<Event>& events, ino_t inode) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if ((events[i].call == Call::Write || events[i].call == Call::Truncate) &&
            events[i].inode == inode) {
            found.push_back(i);
        }
    }
    return found;
}

bool SyncedBetween(const std::vector<Event>& events, ino_t inode, std::size_t after,
                   std::size_t before) {
    for (std::size_t sync : Find(events, Call::Sync, inode)) {
        if (sync > after && sync < before) {
            return true;
        }
    }
    return false;
}

std::string Describe(const std::vector<Event>& events) {
    static const char* const kNames[] = {"write", "truncate", "sync",           "rename",
                                         "link",  "unlink",   "create unnamed", "reserve"};
    std::string text;
    for (const Event& event : events) {
        text += std::string(kNames[static_cast<int>(event.call)]) + " " +
                std::to_string(event.inode) + " " + event.name + "\n";
    }
    return text;
}

// Faults for the length of one test.
class Faults {
public:
    explicit Faults(std::vector<Fault> faults) { g_faults = std::move(faults); }
    ~Faults() { g_faults.clear(); }
    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;
};

// How one save of `text` to `path` ended, its events in g_events.
Outcome RecordedSave(const std::string& path, const std::string& text) {
    g_events.clear();
    g_recording = true;
    const Outcome outcome = Classify(path, [&path, &text] {
        platform::SaveScriptFile(ToQString(path), QByteArray::fromStdString(text));
        return true;
    });
    g_recording = false;
    return outcome;
}

struct Replacement {
    const char* name;
    bool existing;
    mode_t mode;
    int unnamedRefusedWith; // the error the folder refuses an unnamed file with, or 0
};

void PrintTo(const Replacement& row, std::ostream* out) {
    *out << row.name;
}

class ReplacingSave : public testing::TestWithParam<Replacement> {};

// A new file and a replaced 0755 file: the bytes are synced before they get any name, the synced
// bytes take the name, then the folder is synced. Where the file system has no unnamed files the
// new file is named from the start, and nothing of it is left beside the script.
TEST_P(ReplacingSave, SyncsBytesBeforeTheNameAndTheFolderAfter) {
    const Replacement& row = GetParam();
    ScratchFolder folder;
    const std::string target = folder.Path("script.cgi");
    if (row.existing) {
        WriteBytes(target, kOld, row.mode);
    }
    std::vector<Fault> faults;
    if (row.unnamedRefusedWith != 0) {
        faults.push_back(Fault{Call::CreateUnnamed, 0, row.unnamedRefusedWith});
    }
    const Faults injected(faults);
    const std::vector<Event> events = EventsOfSave(target, kNew);
    const struct stat after = LinkStat(target);
    EXPECT_EQ(ReadBytes(target), kNew);
    EXPECT_EQ(after.st_mode & 07777, row.mode & ~(row.existing ? 0 : CurrentUmask()));
    EXPECT_EQ(SnapshotOf(folder.Root()).size(), 1u) << "the save left a file beside the script";

    const auto renames = std::find_if(events.begin(), events.end(), [&](const Event& event) {
        return event.call == Call::Rename && event.name == target;
    });
    ASSERT_NE(renames, events.end()) << "no rename onto the script:\n" << Describe(events);
    ASSERT_EQ(renames->inode, after.st_ino);
    const auto rename = static_cast<std::size_t>(renames - events.begin());
    const std::vector<std::size_t> writes = Find(events, Call::Write, after.st_ino);
    ASSERT_FALSE(writes.empty());
    EXPECT_TRUE(SyncedBetween(events, after.st_ino, writes.back(), rename))
        << "the bytes took the script's name unsynced:\n"
        << Describe(events);
    EXPECT_TRUE(SyncedBetween(events, LinkStat(folder.Root()).st_ino, rename, events.size()))
        << "the folder was not synced after the rename:\n"
        << Describe(events);
    const std::vector<std::size_t> links = Find(events, Call::Link, after.st_ino);
    if (row.unnamedRefusedWith != 0) {
        EXPECT_TRUE(links.empty()) << "an unnamed file was made:\n" << Describe(events);
    } else {
        ASSERT_FALSE(links.empty()) << "the new file was named from the start:\n"
                                    << Describe(events);
        EXPECT_TRUE(SyncedBetween(events, after.st_ino, writes.back(), links.front()))
            << "the bytes got a name unsynced:\n"
            << Describe(events);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReplacingSave,
    testing::Values(Replacement{"NewFile", false, 0666, 0},
                    Replacement{"Replaced0755File", true, 0755, 0},
                    Replacement{"NewFileNoUnnamedFiles", false, 0666, EOPNOTSUPP},
                    Replacement{"Replaced0755FileNoUnnamedFiles", true, 0755, EOPNOTSUPP},
                    Replacement{"ReplacedFileUnnamedFilesRefusedAsFolder", true, 0755, EISDIR}),
    [](const testing::TestParamInfo<Replacement>& row) { return std::string(row.param.name); });

// A save through a new file that fails leaves the folder as it was: the new file goes, whether
// it had a name from the start (no unnamed files here) or got one just before a rename that
// failed.
struct FailedReplacement {
    const char* name;
    std::vector<Fault> faults;
    Outcome expected;
};

void PrintTo(const FailedReplacement& row, std::ostream* out) {
    *out << row.name;
}

class FailedReplacingSave : public testing::TestWithParam<FailedReplacement> {};

TEST_P(FailedReplacingSave, LeavesNoNewFile) {
    ScratchFolder folder;
    const std::string target = folder.Path("script.cgi");
    WriteBytes(target, kOld, 0755);
    const FolderState before = SnapshotOf(folder.Root());
    const Faults injected(GetParam().faults);
    EXPECT_EQ(RecordedSave(target, kNew), GetParam().expected);
    EXPECT_EQ(SnapshotOf(folder.Root()), before) << Describe(g_events);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FailedReplacingSave,
    testing::Values(FailedReplacement{"NamedFromTheStartWriteFails",
                                      {Fault{Call::CreateUnnamed, 0, EOPNOTSUPP},
                                       Fault{Call::Write, 0, ENOSPC}},
                                      Outcome::WriteError},
                    FailedReplacement{
                        "NamedFromTheStartSyncFails",
                        {Fault{Call::CreateUnnamed, 0, EISDIR}, Fault{Call::Sync, 0, EIO}},
                        Outcome::WriteError},
                    FailedReplacement{
                        "NamedFromTheStartRenameFails",
                        {Fault{Call::CreateUnnamed, 0, EOPNOTSUPP}, Fault{Call::Rename, 0, EBUSY}},
                        Outcome::CannotCreate},
                    FailedReplacement{"NamedBeforeTheRenameRenameFails",
                                      {Fault{Call::Rename, 0, EBUSY}},
                                      Outcome::CannotCreate}),
    [](const testing::TestParamInfo<FailedReplacement>& row) {
        return std::string(row.param.name);
    });

// A file system that drops the set-gid bit of the new file: the old file keeps its mode, saved in
// place instead.
TEST(ReplacingSave, SetGidBitTheNewFileCannotHaveSendsTheSaveInPlace) {
    ScratchFolder folder;
    const std::string target = folder.Path("script.cgi");
    WriteBytes(target, kOld, 02755);
    const struct stat before = LinkStat(target);
    g_setGidKeptOnlyBy = before.st_ino;
    const Outcome outcome = RecordedSave(target, kNew);
    g_setGidKeptOnlyBy = 0;
    ASSERT_EQ(outcome, Outcome::Ok);
    const struct stat after = LinkStat(target);
    EXPECT_EQ(ReadBytes(target), kNew);
    EXPECT_EQ(after.st_mode & 07777, mode_t{02755});
    EXPECT_EQ(after.st_ino, before.st_ino) << "not saved in place";
    EXPECT_EQ(SnapshotOf(folder.Root()).size(), 1u);
}

// A save in place that fails: how the faults are placed, given the file's inode.
struct FailedInPlace {
    const char* name;
    std::function<std::vector<Fault>(ino_t file)> faults;
    bool oldBytesPutBack;     // false: they could not be, and their backup stays
    bool endsInAHole = false; // the old file ends in a megabyte of hole
    bool longerText = true;   // room is reserved for the new text before the backup is made
};

void PrintTo(const FailedInPlace& row, std::ostream* out) {
    *out << row.name;
}

const FailedInPlace kFailedInPlace[] = {
    {"WriteFails",
     [](ino_t file) {
         return std::vector<Fault>{Fault{Call::Write, file, ENOSPC, 1}};
     },
     true},
    {"SyncFails",
     [](ino_t file) {
         return std::vector<Fault>{Fault{Call::Sync, file, EIO, 1}};
     },
     true},
    {"DiskFillsDuringTheBackup",
     [](ino_t file) {
         return std::vector<Fault>{Fault{Call::Write, file, ENOSPC, -1, true}};
     },
     true},
    {"WriteFailsAndSoDoesPuttingTheOldBytesBack",
     [](ino_t file) {
         return std::vector<Fault>{Fault{Call::Write, file, ENOSPC}};
     },
     false},
    {"WriteFailsOnAFileEndingInAHole",
     [](ino_t file) {
         return std::vector<Fault>{Fault{Call::Write, file, ENOSPC, 1}};
     },
     true, true, false},
    {"WriteOfALongerTextFailsOnAFileEndingInAHole",
     [](ino_t file) {
         return std::vector<Fault>{Fault{Call::Write, file, ENOSPC, 1}};
     },
     true, true, true},
    {"WriteFailsAndSoDoesPuttingBackAFileEndingInAHole",
     [](ino_t file) {
         return std::vector<Fault>{Fault{Call::Write, file, ENOSPC}};
     },
     false, true, false},
};

class FailedInPlaceSave : public testing::TestWithParam<FailedInPlace> {};

// The file is exactly as it was, down to its size, blocks and modification time, with no backup
// left; or, when its old bytes could not go back, their backup stays and is reported.
TEST_P(FailedInPlaceSave, LeavesTheFileAsItWasOrItsBackup) {
    const FailedInPlace& row = GetParam();
    ScratchFolder folder;
    const std::string target = folder.Path("script.cgi");
    const std::string old = row.endsInAHole ? kOld + std::string(1 << 20, '\0') : kOld;
    WriteBytes(target, kOld, 0755);
    Check(::truncate(target.c_str(), static_cast<off_t>(old.size())) == 0, "truncate");
    Check(::link(target.c_str(), folder.Path("other.cgi").c_str()) == 0, "link");
    const struct timespec times[2] = {{1000000000, 123456789}, {1000000000, 987654321}};
    Check(::utimensat(AT_FDCWD, target.c_str(), times, 0) == 0, "utimensat");
    const struct stat before = LinkStat(target);
    const FolderState folderBefore = SnapshotOf(folder.Root());
    // Room is reserved for a longer text first, past the file's end only: reserved blocks in its
    // holes would be copied as data. A shorter text reserves nothing, so the backup of a file
    // ending in a hole must make that hole itself.
    const std::string text(row.longerText ? 3 * old.size() : kOld.size(), 'n');

    {
        const Faults injected(row.faults(before.st_ino));
        ASSERT_EQ(RecordedSave(target, text), Outcome::WriteError);
    }

    const struct stat after = LinkStat(target);
    if (!row.oldBytesPutBack) {
        const std::vector<std::string> backups = LeftoverBackupsOf(target);
        ASSERT_EQ(backups.size(), 1u) << "the old bytes' last copy is gone:\n"
                                      << Describe(g_events);
        EXPECT_TRUE(ReadBytes(backups.front()) == old) << "the backup is not the old bytes";
        return;
    }
    EXPECT_TRUE(ReadBytes(target) == old) << "the old bytes did not come back";
    EXPECT_EQ(after.st_size, before.st_size);
    if (row.endsInAHole) {
        // The hole is still a hole; the file system may count a block more for its map.
        EXPECT_LT(after.st_blocks * 512, static_cast<blkcnt_t>(old.size() / 2))
            << "the hole was filled";
    } else {
        EXPECT_EQ(after.st_blocks, before.st_blocks) << "room reserved past the end was left";
    }
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(SnapshotOf(folder.Root()), folderBefore) << "a backup was left";
    EXPECT_EQ(EveryLeftoverOf(target), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Rows, FailedInPlaceSave, testing::ValuesIn(kFailedInPlace),
                         [](const testing::TestParamInfo<FailedInPlace>& row) {
                             return std::string(row.param.name);
                         });

// A hard-linked file is rewritten in place: its backup is written whole and synced under a name
// of its own, then takes the backup's name (renamed without replacing, or, where the file system
// cannot, linked to it and the first name removed), and that name is synced, all before the file
// changes; the file is synced before the backup is removed.
class InPlaceSave : public testing::TestWithParam<bool> {};

TEST_P(InPlaceSave, NamesItsBackupOnceSyncedAndBeforeTheFileChanges) {
    const bool renameNoReplace = GetParam();
    ScratchFolder folder;
    const std::string target = folder.Path("script.cgi");
    WriteBytes(target, kOld, 0755);
    Check(::link(target.c_str(), folder.Path("other.cgi").c_str()) == 0, "link");
    const ino_t file = LinkStat(target).st_ino;
    const ino_t folderInode = LinkStat(folder.Root()).st_ino;

    std::vector<Event> events;
    {
        const Faults injected(renameNoReplace ? std::vector<Fault>{}
                                              : std::vector<Fault>{Fault{Call::Rename, 0, EINVAL}});
        events = EventsOfSave(target, kNew);
    }
    EXPECT_EQ(ReadBytes(folder.Path("other.cgi")), kNew);
    EXPECT_EQ(LinkStat(target).st_ino, file);
    EXPECT_EQ(SnapshotOf(folder.Root()).size(), 2u) << "the save left a file beside the script";

    const auto removal = std::find_if(events.rbegin(), events.rend(), [](const Event& event) {
        return event.call == Call::Unlink;
    });
    ASSERT_NE(removal, events.rend()) << "no backup was removed:\n" << Describe(events);
    const ino_t backup = removal->inode;
    const std::size_t unlinked =
        events.size() - 1 - static_cast<std::size_t>(removal - events.rbegin());
    const std::string backupName =
        folder.Path(".script.cgi." + std::string(program_invocation_short_name) + "-backup");
    EXPECT_EQ(removal->name, backupName);
    const auto naming = std::find_if(events.begin(), events.end(), [&](const Event& event) {
        return event.call == (renameNoReplace ? Call::Rename : Call::Link) &&
               event.inode == backup && event.name == backupName;
    });
    ASSERT_NE(naming, events.end()) << "the backup never took its name:\n" << Describe(events);
    const auto named = static_cast<std::size_t>(naming - events.begin());
    const std::vector<std::size_t> fileWrites = Changes(events, file);
    const std::vector<std::size_t> backupWrites = Changes(events, backup);
    ASSERT_FALSE(fileWrites.empty());
    ASSERT_FALSE(backupWrites.empty()) << "the backup got no bytes:\n" << Describe(events);
    EXPECT_LT(backupWrites.back(), named) << "the backup was named before it was whole:\n"
                                          << Describe(events);
    EXPECT_TRUE(SyncedBetween(events, backup, backupWrites.back(), named))
        << "the backup was named before it was synced:\n"
        << Describe(events);
    EXPECT_LT(named, fileWrites.front()) << "the file changed before its backup had its name:\n"
                                         << Describe(events);
    EXPECT_TRUE(SyncedBetween(events, folderInode, named, fileWrites.front()))
        << "the backup's name was not synced before the file changed:\n"
        << Describe(events);
    EXPECT_TRUE(SyncedBetween(events, file, fileWrites.back(), unlinked))
        << "the backup went before the new bytes were synced:\n"
        << Describe(events);
}

// The room a longer text needs is reserved before anything else: where the disk has none the
// save in place stops before any backup is made or any byte written, and the file is as it was;
// a file system that cannot reserve room is written without.
struct Reservation {
    const char* name;
    int error;
    Outcome expected;
};

void PrintTo(const Reservation& row, std::ostream* out) {
    *out << row.name;
}

class ReservingInPlaceSave : public testing::TestWithParam<Reservation> {};

TEST_P(ReservingInPlaceSave, StopsBeforeAnyBackupWhenThereIsNoRoom) {
    const Reservation& row = GetParam();
    ScratchFolder folder;
    const std::string target = folder.Path("script.cgi");
    WriteBytes(target, kOld, 0755);
    Check(::link(target.c_str(), folder.Path("other.cgi").c_str()) == 0, "link");
    const FolderState before = SnapshotOf(folder.Root());
    const std::string longer(3 * kOld.size(), 'n');
    Outcome outcome = Outcome::Ok;
    {
        const Faults injected({Fault{Call::Reserve, LinkStat(target).st_ino, row.error}});
        outcome = RecordedSave(target, longer);
    }
    ASSERT_EQ(outcome, row.expected) << Describe(g_events);
    if (row.expected == Outcome::Ok) {
        EXPECT_EQ(ReadBytes(folder.Path("other.cgi")), longer);
        EXPECT_EQ(LeftoverBackupsOf(target), std::vector<std::string>{});
        return;
    }
    // Only a truncation of the file to its own size, which gives back any room reserved.
    const auto touched = std::find_if(g_events.begin(), g_events.end(), [](const Event& event) {
        return event.call != Call::Reserve && event.call != Call::Truncate;
    });
    EXPECT_EQ(touched, g_events.end()) << "a backup or the file was written:\n"
                                       << Describe(g_events);
    EXPECT_EQ(SnapshotOf(folder.Root()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReservingInPlaceSave,
    testing::Values(Reservation{"NoRoomOnTheDisk", ENOSPC, Outcome::WriteError},
                    Reservation{"FileSystemCannotReserve", EOPNOTSUPP, Outcome::Ok}),
    [](const testing::TestParamInfo<Reservation>& row) { return std::string(row.param.name); });

// A FIFO put at the file's name after the save looked at it and before it opens the file for its
// rewrite is refused: nothing is backed up, nothing written, and the save never waits on it.
TEST(InPlaceSave, FifoSwappedInBeforeTheOpenIsRefusedWithoutABackup) {
    ScratchFolder folder;
    const std::string target = folder.Path("script.cgi");
    WriteBytes(target, kOld, 0755);
    Check(::link(target.c_str(), folder.Path("other.cgi").c_str()) == 0, "link");
    g_fifoBeforeOpen = target;
    const Outcome outcome = RecordedSave(target, kNew);
    const bool swapped = g_fifoBeforeOpen.empty();
    g_fifoBeforeOpen.clear();
    ASSERT_TRUE(swapped) << "the save never opened the file for its rewrite";
    EXPECT_EQ(outcome, Outcome::CannotCreate) << Describe(g_events);
    EXPECT_TRUE(S_ISFIFO(LinkStat(target).st_mode));
    EXPECT_EQ(ReadBytes(folder.Path("other.cgi")), kOld);
    EXPECT_EQ(SnapshotOf(folder.Root()).size(), 2u) << "a backup was left";
    EXPECT_TRUE(Changes(g_events, LinkStat(folder.Path("other.cgi")).st_ino).empty())
        << Describe(g_events);
    EXPECT_EQ(LeftoverBackupsOf(target), std::vector<std::string>{});
}

// A file at the root of the file system ("/script.cgi", seen from a chroot) is replaced like any
// other: its folder is "/", which can be written, so the save goes through a new file and syncs "/"
// after the rename.
TEST(ReplacingSave, FileAtTheRootIsReplacedAndTheRootSynced) {
    if (!IsRoot()) {
        GTEST_SKIP() << "needs root to change the root folder";
    }
    ScratchFolder folder;
    WriteBytes(folder.Path("script.cgi"), kOld, 0755);
    const ino_t old = LinkStat(folder.Path("script.cgi")).st_ino;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chroot(folder.Root().c_str()) != 0 || ::chdir("/") != 0) {
            ::_exit(10);
        }
        std::vector<Event> events;
        try {
            events = EventsOfSave("/script.cgi", kNew);
        } catch (...) {
            ::_exit(11);
        }
        const struct stat after = LinkStat("/script.cgi");
        if (after.st_ino == old) {
            ::_exit(12); // rewritten in place
        }
        const std::vector<std::size_t> renames = Find(events, Call::Rename, after.st_ino);
        if (renames.empty() ||
            !SyncedBetween(events, LinkStat("/").st_ino, renames.back(), events.size())) {
            ::_exit(13);
        }
        ::_exit(ReadBytes("/script.cgi") == kNew ? 0 : 14);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10: no chroot, 11: the save failed, 12: rewritten in place, 13: \"/\" not synced "
           "after the rename, 14: wrong bytes";
}

INSTANTIATE_TEST_SUITE_P(Naming, InPlaceSave, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "RenamedWithoutReplacing"
                                                          : "LinkedWhereRenamingCannot");
                         });

} // namespace

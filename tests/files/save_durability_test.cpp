// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a save's system calls, seen by wrapping them in this program (which links the file
// library statically, so its calls land here first) and passing them on to the C library. A kill
// cannot show a missing sync, because the kernel's cache outlives the process; a power cut can:
// bytes that take the script's name before they are synced may come back empty or short, and a
// rename whose folder is not synced may be undone. So: the bytes under the final name are synced
// before they take it, the folder is synced after; a save in place syncs its whole backup (and
// the backup's name) before the first byte of the file changes, and syncs the file before the
// backup goes.
#include "platform/files/files.h"
#include "support/files_test_support.h"

#include <algorithm>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

enum class Call { Write, Sync, Rename, Link, Unlink };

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

template <typename Function> Function* Next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int fsync(int fd) {
    static auto* const real = Next<int(int)>("fsync");
    const int result = real(fd);
    if (result == 0) {
        RecordFd(Call::Sync, fd);
    }
    return result;
}

int fdatasync(int fd) {
    static auto* const real = Next<int(int)>("fdatasync");
    const int result = real(fd);
    if (result == 0) {
        RecordFd(Call::Sync, fd);
    }
    return result;
}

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
    const ssize_t result = real(fd, buffer, size, offset);
    if (result > 0) {
        RecordFd(Call::Write, fd);
    }
    return result;
}

ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t size,
                        unsigned int flags) {
    static auto* const real =
        Next<ssize_t(int, off_t*, int, off_t*, size_t, unsigned int)>("copy_file_range");
    const ssize_t result = real(in, inOffset, out, outOffset, size, flags);
    if (result > 0) {
        RecordFd(Call::Write, out);
    }
    return result;
}

int ftruncate(int fd, off_t length) {
    static auto* const real = Next<int(int, off_t)>("ftruncate");
    const int result = real(fd, length);
    if (result == 0) {
        RecordFd(Call::Write, fd);
    }
    return result;
}

int rename(const char* from, const char* to) {
    static auto* const real = Next<int(const char*, const char*)>("rename");
    const std::optional<ino_t> inode = InodeOf(from, false);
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

int unlink(const char* name) {
    static auto* const real = Next<int(const char*)>("unlink");
    const std::optional<ino_t> inode = InodeOf(name, false);
    const int result = real(name);
    if (result == 0 && inode) {
        Record(Call::Unlink, *inode, name);
    }
    return result;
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
    static const char* const kNames[] = {"write", "sync", "rename", "link", "unlink"};
    std::string text;
    for (const Event& event : events) {
        text += std::string(kNames[static_cast<int>(event.call)]) + " " +
                std::to_string(event.inode) + " " + event.name + "\n";
    }
    return text;
}

struct Replacement {
    const char* name;
    bool existing;
    mode_t mode;
};

void PrintTo(const Replacement& row, std::ostream* out) {
    *out << row.name;
}

class ReplacingSave : public testing::TestWithParam<Replacement> {};

// A new file and a replaced 0755 file: the synced bytes take the name, then the folder is synced.
TEST_P(ReplacingSave, SyncsBytesBeforeTheNameAndTheFolderAfter) {
    ScratchFolder folder;
    const std::string target = folder.Path("script.cgi");
    if (GetParam().existing) {
        WriteBytes(target, kOld, GetParam().mode);
    }
    const std::vector<Event> events = EventsOfSave(target, kNew);
    const struct stat after = LinkStat(target);
    EXPECT_EQ(ReadBytes(target), kNew);
    EXPECT_EQ(after.st_mode & 07777, GetParam().mode & ~(GetParam().existing ? 0 : CurrentUmask()));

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
}

INSTANTIATE_TEST_SUITE_P(Rows, ReplacingSave,
                         testing::Values(Replacement{"NewFile", false, 0666},
                                         Replacement{"Replaced0755File", true, 0755}),
                         [](const testing::TestParamInfo<Replacement>& row) {
                             return std::string(row.param.name);
                         });

// A hard-linked file is rewritten in place: whole backup synced, with its name, before the file
// changes; the file synced before the backup is removed.
TEST(InPlaceSave, SyncsItsBackupBeforeTheFileChangesAndTheFileBeforeTheBackupGoes) {
    ScratchFolder folder;
    const std::string target = folder.Path("script.cgi");
    WriteBytes(target, kOld, 0755);
    Check(::link(target.c_str(), folder.Path("other.cgi").c_str()) == 0, "link");
    const ino_t file = LinkStat(target).st_ino;
    const ino_t folderInode = LinkStat(folder.Root()).st_ino;

    const std::vector<Event> events = EventsOfSave(target, kNew);
    EXPECT_EQ(ReadBytes(folder.Path("other.cgi")), kNew);
    EXPECT_EQ(LinkStat(target).st_ino, file);

    const auto removal = std::find_if(events.begin(), events.end(), [](const Event& event) {
        return event.call == Call::Unlink;
    });
    ASSERT_NE(removal, events.end()) << "no backup was removed:\n" << Describe(events);
    const ino_t backup = removal->inode;
    const auto unlinked = static_cast<std::size_t>(removal - events.begin());
    const std::vector<std::size_t> fileWrites = Find(events, Call::Write, file);
    const std::vector<std::size_t> backupWrites = Find(events, Call::Write, backup);
    ASSERT_FALSE(fileWrites.empty());
    ASSERT_FALSE(backupWrites.empty()) << "the backup got no bytes:\n" << Describe(events);
    EXPECT_LT(backupWrites.back(), fileWrites.front())
        << "the file changed before its backup was whole:\n"
        << Describe(events);
    EXPECT_TRUE(SyncedBetween(events, backup, backupWrites.back(), fileWrites.front()))
        << "the backup was not synced before the file changed:\n"
        << Describe(events);
    EXPECT_TRUE(SyncedBetween(events, folderInode, backupWrites.front(), fileWrites.front()))
        << "the backup's name was not synced before the file changed:\n"
        << Describe(events);
    EXPECT_TRUE(SyncedBetween(events, file, fileWrites.back(), unlinked))
        << "the backup went before the new bytes were synced:\n"
        << Describe(events);
}

} // namespace

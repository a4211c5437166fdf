// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/files.h"
#include "support/files_test_support.h"
#include "support/whole_script.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>

namespace {

using namespace files_test;
using namespace std::string_view_literals;

// 1,048,576 bytes, for the rows where the size is not what is being tested.
constexpr qint64 kLimit = 1 << 20;

// One way of opening a script and how it must end. `arrange` runs inside the test rather than when
// the table is built, so each row makes its files in its own scratch folder. A row with no
// `loaded` check is judged by its outcome alone.
struct OpenCase {
    const char* name;
    Actor actor;
    const char* needsRootTo; // what the row needs root for, or nullptr
    std::function<RowFixture(ScratchFolder&)> arrange;
    qint64 limit;
    Outcome expected;
    // For the rows that load: whether the bytes are right.
    std::function<bool(const QByteArray&)> loaded;
};

// Captures the bytes and mode by value, because the returned function runs long after the table's
// temporaries are gone.
std::function<RowFixture(ScratchFolder&)> FileHolding(std::string bytes, mode_t mode = 0644) {
    return [bytes, mode](ScratchFolder& folder) {
        const std::string path = folder.Path("script.cgi");
        WriteBytes(path, bytes, mode);
        GiveToUnprivileged(path);
        return RowFixture{path, {}, {}};
    };
}

// For files the system provides. One that does not exist on this machine turns into a reason to
// skip, with an empty path, instead of a failure. `F_OK` asks about existence, not about
// permission to read.
std::function<RowFixture(ScratchFolder&)> Existing(std::string path) {
    return [path](ScratchFolder&) {
        return ::access(path.c_str(), F_OK) == 0 ? RowFixture{path, {}, {}}
                                                 : RowFixture{{}, {}, path + " is missing here"};
    };
}

// The bytes are copied at once, since `bytes` may view a temporary such as `std::string(1000,
// 'a')` that dies before the check runs.
std::function<bool(const QByteArray&)> Equals(std::string_view bytes) {
    const QByteArray wanted(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return [wanted](const QByteArray& loaded) { return loaded == wanted; };
}

// The `sv` suffix carries the length, so the embedded NUL does not cut the string off after
// `\xfe`. The bytes are not valid UTF-8 and mix every order of CR and LF, so decoding or line end
// conversion on the way would show up. It must stay above `kOpenCases`, which copies it during
// static initialization in order of definition.
const std::string kMixedBytes("caf\xe9 \xff\xfe\0 LF\n CR\r LFCR\n\r CRLF\r\n \xef\xbb\xbf"sv);

// Refusals come in two kinds, a file that cannot be opened or read and one that is too large.
// Procfs files report size zero, so the row with a limit of 16 holds only if the bytes actually
// read are counted, not just the reported size. The limit is inclusive: 1000 bytes pass a limit of
// 1000, 1001 do not, and an empty file passes a limit of 0.
const OpenCase kOpenCases[] = {
    {"MissingName", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         return RowFixture{folder.Path("nothing.cgi"), {}, {}};
     },
     kLimit, Outcome::CannotOpen, nullptr},
    {"EmptyName", Actor::Self, nullptr,
     [](ScratchFolder&) {
         return RowFixture{"", {}, {}};
     },
     kLimit, Outcome::CannotOpen, nullptr},
    {"NameWithNulDoesNotOpenItsPrefix", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         WriteBytes(folder.Path("a"), "prefix file");
         // The explicit length 2 keeps the NUL, making the name `a`, NUL, `b`. A system call would
         // stop at the NUL and open `a`, which exists and is readable, so the row fails if the
         // name is handed over unchecked.
         return RowFixture{folder.Path("a") + std::string("\0b", 2), {}, {}};
     },
     kLimit, Outcome::CannotOpen, nullptr},
    {"NoReadPermission0000", Actor::Unprivileged, nullptr, FileHolding("secret", 0000), kLimit,
     Outcome::CannotOpen, nullptr},
    {"NoReadPermissionWriteOnly0200", Actor::Unprivileged, nullptr, FileHolding("secret", 0200),
     kLimit, Outcome::CannotOpen, nullptr},
    {"Directory", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         return RowFixture{folder.MakeFolder("d.cgi"), {}, {}};
     },
     kLimit, Outcome::CannotOpen, nullptr},
    {"FifoWithoutWriterReturnsAtOnce", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         const std::string path = folder.Path("p.cgi");
         // A blocking open for reading waits until some writer opens the FIFO. None does here, so
         // such an open would hang the test instead of failing it.
         Check(::mkfifo(path.c_str(), 0644) == 0, "mkfifo");
         return RowFixture{path, {}, {}};
     },
     kLimit, Outcome::CannotOpen, nullptr},
    {"ZeroDevice", Actor::Self, nullptr, Existing("/dev/zero"), kLimit, Outcome::CannotOpen,
     nullptr},
    {"DeviceNodeInFolder", Actor::Self, "needs root to make a device node",
     [](ScratchFolder& folder) {
         const std::string path = folder.Path("z.cgi");
         Check(::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0, "mknod");
         return RowFixture{path, {}, {}};
     },
     kLimit, Outcome::CannotOpen, nullptr},
    {"Socket", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         const std::string path = folder.Path("s.cgi");
         MakeSocket(path);
         return RowFixture{path, {}, {}};
     },
     kLimit, Outcome::CannotOpen, nullptr},
    {"ProcfsFileReportingSizeZeroLoads", Actor::Self, nullptr, Existing("/proc/self/status"),
     kLimit, Outcome::Ok,
     [](const QByteArray& loaded) { return loaded.startsWith("Name:") && loaded.size() > 100; }},
    {"ProcfsFileStillBoundedByLimit", Actor::Self, nullptr, Existing("/proc/self/status"), 16,
     Outcome::TooLarge, nullptr},
    {"SysfsFileShorterThanItsSizeLoadsWhatCame", Actor::Self, nullptr,
     Existing("/sys/kernel/uevent_seqnum"), kLimit, Outcome::Ok,
     [](const QByteArray& loaded) {
         // Sysfs commonly reports a whole page as the size of an attribute, while a read gives
         // just its short text. Coming up short of the reported size must therefore count as the
         // end of the file, not as an error.
         return !loaded.isEmpty() && loaded.size() < 4096 && loaded.endsWith('\n');
     }},
    {"ReadErrorPartWay", Actor::Self, nullptr, Existing("/proc/self/mem"), kLimit,
     Outcome::CannotOpen, nullptr},
    {"DanglingSymlink", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         const std::string path = folder.Path("d.cgi");
         Check(::symlink("nowhere", path.c_str()) == 0, "symlink");
         return RowFixture{path, {}, {}};
     },
     kLimit, Outcome::CannotOpen, nullptr},
    {"SymlinkLoop", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         // Each link leads to the other, so resolving either name ends in an error from the system
         // rather than in a file.
         Check(::symlink("b", folder.Path("a").c_str()) == 0 &&
                   ::symlink("a", folder.Path("b").c_str()) == 0,
               "symlink loop");
         return RowFixture{folder.Path("a"), {}, {}};
     },
     kLimit, Outcome::CannotOpen, nullptr},
    {"SymlinkToFileLoadsTheFile", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         WriteBytes(folder.Path("real.cgi"), "through the link");
         // The target is relative to the folder holding the link, not to the working directory.
         Check(::symlink("real.cgi", folder.Path("l.cgi").c_str()) == 0, "symlink");
         return RowFixture{folder.Path("l.cgi"), {}, {}};
     },
     kLimit, Outcome::Ok, Equals("through the link")},
    {"ZeroByteFile", Actor::Self, nullptr, FileHolding(""), kLimit, Outcome::Ok, Equals("")},
    {"EveryByteKeptAsRead", Actor::Unprivileged, nullptr, FileHolding(kMixedBytes), kLimit,
     Outcome::Ok, Equals(kMixedBytes)},
    {"ExactlyAtLimit", Actor::Self, nullptr, FileHolding(std::string(1000, 'a')), 1000, Outcome::Ok,
     Equals(std::string(1000, 'a'))},
    {"OneOverLimit", Actor::Self, nullptr, FileHolding(std::string(1001, 'a')), 1000,
     Outcome::TooLarge, nullptr},
    {"EmptyFileWithZeroLimit", Actor::Self, nullptr, FileHolding(""), 0, Outcome::Ok, Equals("")},
    {"HugeSparseFileRefusedBySize", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         const std::string path = folder.Path("big.cgi");
         WriteBytes(path, "");
         // Extends the empty file to 629,145,600 bytes without writing data, so the row costs
         // almost no disk space. The limit is 16,777,216 bytes.
         Check(::truncate(path.c_str(), off_t{600} << 20) == 0, "truncate");
         return RowFixture{path, {}, {}};
     },
     16 << 20, Outcome::TooLarge, nullptr},
};

// GoogleTest finds this overload by argument type and prints the row's name in messages in place
// of the raw bytes of the struct.
void PrintTo(const OpenCase& row, std::ostream* out) {
    *out << row.name;
}

class OpenTable : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenTable, GivesExpectedOutcome) {
    const OpenCase& row = GetParam();
    const ArrangedRow arranged(row.needsRootTo, row.arrange);
    // Must come before the path is used, since a row skipped for a missing system file has an
    // empty one.
    if (!arranged.SkipReason().empty()) {
        GTEST_SKIP() << arranged.SkipReason();
    }
    const std::string& path = arranged.Made().path;

    const Outcome outcome = RunAs(row.actor, path, [&row, &path] {
        // The read happens inside the callable so that it runs as the row's actor, and an
        // exception from it becomes an outcome to compare.
        const QByteArray bytes = ReadWholeScript(ToQString(path), row.limit);
        return !row.loaded || row.loaded(bytes);
    });

    EXPECT_EQ(outcome, row.expected);
    // Checked for refused rows as well as loaded ones: a refusal must not leave anything behind
    // either.
    EXPECT_EQ(SnapshotOf(arranged.Root()), arranged.Before()) << "reading changed the folder";
}

INSTANTIATE_TEST_SUITE_P(Rows, OpenTable, testing::ValuesIn(kOpenCases),
                         [](const testing::TestParamInfo<OpenCase>& row) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, which binds the `name` of each
                             // row.
                             return std::string(row.param.name);
                         });

// A name that leads to no regular file is refused before it is opened: opening a FIFO wakes a
// writer waiting on it, opening a device can act (a tape rewinds). The folder is watched for
// every open made in it; the regular file's row shows the watch sees them.
struct UnopenedCase {
    const char* name;
    const char* needsRootTo;                     // what the row needs root for, or nullptr
    std::function<void(ScratchFolder&)> arrange; // leaves the name "script.cgi"
    // Sets both expectations: the outcome, and whether the watch sees an open.
    bool opens;
};

const UnopenedCase kUnopenedCases[] = {
    {"Fifo", nullptr,
     [](ScratchFolder& folder) {
         Check(::mkfifo(folder.Path("script.cgi").c_str(), 0644) == 0, "mkfifo");
     },
     false},
    {"LinkToAFifo", nullptr,
     [](ScratchFolder& folder) {
         // An open through the link would be reported under the name `fifo`, which is why the test
         // looks for any opened name and not for `script.cgi`.
         Check(::mkfifo(folder.Path("fifo").c_str(), 0644) == 0 &&
                   ::symlink("fifo", folder.Path("script.cgi").c_str()) == 0,
               "link to a fifo");
     },
     false},
    {"DeviceNode", "needs root to make a device node",
     [](ScratchFolder& folder) {
         Check(::mknod(folder.Path("script.cgi").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0,
               "mknod");
     },
     false},
    {"RegularFile", nullptr,
     [](ScratchFolder& folder) { WriteBytes(folder.Path("script.cgi"), "print 1;\n"); }, true},
};

void PrintTo(const UnopenedCase& row, std::ostream* out) {
    *out << row.name;
}

// The names in `folder` that were opened since the watch began.
std::vector<std::string> OpenedNames(int watch) {
    std::vector<std::string> names;
    // Aligned because the records are read in place through an `inotify_event` pointer.
    alignas(inotify_event) char events[4096];
    ssize_t got = 0;
    // The watch is non-blocking, so once the queue is empty `read` returns -1 and the loop ends.
    // On a blocking descriptor it would wait for an event that may not come. Reading also drains
    // the queue, so a second call would not see the same events.
    while ((got = ::read(watch, events, sizeof events)) > 0) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // An event about the watched folder itself has no name and a `len` of 0, so opening
            // the folder is not counted.
            if ((event->mask & IN_OPEN) != 0 && event->len > 0) {
                names.emplace_back(event->name);
            }
            // Records vary in length, and `len` includes the NULs that pad the name. For
            // `script.cgi`, 11 bytes with its terminator are padded to 16, which with the 16-byte
            // header puts the next record 32 bytes on.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return names;
}

class UnopenedTable : public testing::TestWithParam<UnopenedCase> {};

TEST_P(UnopenedTable, NameIsOpenedOnlyWhenItLeadsToARegularFile) {
    const UnopenedCase& row = GetParam();
    if (row.needsRootTo != nullptr && !IsRoot()) {
        GTEST_SKIP() << row.needsRootTo;
    }
    ScratchFolder folder;
    row.arrange(folder);
    const std::string path = folder.Path("script.cgi");
    // Started after `arrange`, because writing the regular file opens it too and would be counted
    // as an open by the code under test.
    const platform::files::FileDescriptor watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    Check(watch.IsOpen() && ::inotify_add_watch(watch.Get(), folder.Root().c_str(), IN_OPEN) >= 0,
          "watch " + folder.Root());

    const Outcome outcome = Classify(
        path, [&path] { return platform::OpenScriptFile(ToQString(path), kLimit).file.IsOpen(); });

    EXPECT_EQ(outcome, row.opens ? Outcome::Ok : Outcome::CannotOpen);
    EXPECT_EQ(!OpenedNames(watch.Get()).empty(), row.opens);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnopenedTable, testing::ValuesIn(kUnopenedCases),
                         [](const testing::TestParamInfo<UnopenedCase>& row) {
                             return std::string(row.param.name);
                         });

// A script that changes after it was opened: the reader must be able to tell, whatever the change,
// and must not be fooled by its own reading.
struct ChangeCase {
    const char* name;
    std::function<void(ScratchFolder&, const std::string& path)> change;
    bool changed;
};

// Overwrites in place from offset 0, keeping the inode. Nothing is truncated, so `bytes` must be
// at least as long as the current content or the old tail remains.
void Rewrite(const std::string& path, std::string_view bytes, time_t modified) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    Check(fd >= 0 && ::pwrite(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()),
          "rewrite " + path);
    // A new modification time, as a writer leaves it on a later tick of the clock.
    const timespec times[2] = {{0, UTIME_OMIT}, {modified, 0}};
    // Set after the write, because writing updates the modification time itself. `UTIME_OMIT`
    // leaves the access time alone.
    Check(::futimens(fd, times) == 0 && ::close(fd) == 0, "finish " + path);
}

// Each change is applied to an open script of 9 bytes, of which 4 have been read.
const ChangeCase kChangeCases[] = {
    {"ReadToItsEnd", [](ScratchFolder&, const std::string& path) { ReadBytes(path); }, false},
    {"Truncated",
     [](ScratchFolder&, const std::string& path) {
         // Leaves 3 bytes, fewer than the reader has already taken.
         Check(::truncate(path.c_str(), 3) == 0, "truncate");
     },
     true},
    {"Grown",
     [](ScratchFolder&, const std::string& path) {
         const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
         Check(fd >= 0 && ::write(fd, "more\n", 5) == 5 && ::close(fd) == 0, "append");
     },
     true},
    {"RewrittenToTheSameSize",
     [](ScratchFolder&, const std::string& path) { Rewrite(path, "print 2;\n", 1'000'000'000); },
     true},
    {"AnotherFileRenamedOverItsName",
     [](ScratchFolder& folder, const std::string& path) {
         // The new file holds the same 9 bytes, so neither size nor content gives the change away.
         // The open descriptor stays on the old file, which no longer has a name.
         WriteBytes(folder.Path("new.cgi"), "print 1;\n");
         Check(::rename(folder.Path("new.cgi").c_str(), path.c_str()) == 0, "rename");
     },
     true},
    {"ItsNameRemoved",
     [](ScratchFolder&, const std::string& path) { Check(::unlink(path.c_str()) == 0, "unlink"); },
     true},
};

void PrintTo(const ChangeCase& row, std::ostream* out) {
    *out << row.name;
}

class ChangeTable : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeTable, IsSeenAfterTheRead) {
    const ChangeCase& row = GetParam();
    ScratchFolder folder;
    const std::string path = folder.Path("script.cgi");
    WriteBytes(path, "print 1;\n");
    const platform::OpenedScript script = platform::OpenScriptFile(ToQString(path), kLimit);
    char piece[4];
    // Stops part way, so the change falls between two pieces of one reading.
    ASSERT_EQ(platform::ReadScriptPiece(script, ToQString(path), piece, sizeof piece), 4u);

    row.change(folder, path);

    EXPECT_EQ(platform::ScriptChangedSinceOpened(script), row.changed);
}

INSTANTIATE_TEST_SUITE_P(Rows, ChangeTable, testing::ValuesIn(kChangeCases),
                         [](const testing::TestParamInfo<ChangeCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(ReopenScript, ReadsTheFileAsItNowIsAndGivesUpAfterTheLastReading) {
    ScratchFolder folder;
    const std::string path = folder.Path("script.cgi");
    WriteBytes(path, "print 1;\n");
    platform::OpenedScript script = platform::OpenScriptFile(ToQString(path), kLimit);
    // Starts at 2 because the open above was the first reading. The loop thus reopens
    // `kScriptReadings - 1` times, using up the allowance.
    for (int reading = 2; reading <= platform::kScriptReadings; ++reading) {
        const std::string now = "print " + std::to_string(reading) + "; # longer\n";
        // Each pass sets its own modification time, 1,000,000,002 and then one second more, so
        // passes that write equally long text still differ in time.
        Rewrite(path, now, 1'000'000'000 + reading);
        ASSERT_TRUE(platform::ScriptChangedSinceOpened(script));
        platform::ReopenScript(script, ToQString(path), kLimit);
        // Reopening must also renew the version compared against, or the script would count as
        // changed for good.
        EXPECT_FALSE(platform::ScriptChangedSinceOpened(script));
        EXPECT_EQ(script.size, qint64(now.size()));
        char bytes[64];
        const std::size_t got =
            platform::ReadScriptPiece(script, ToQString(path), bytes, sizeof bytes);
        // The buffer is larger than the text, 18 bytes for a one-digit reading, so one piece holds
        // it all. It also shows that reading starts again from the beginning.
        EXPECT_EQ(std::string(bytes, got), now);
    }
    Rewrite(path, "print 4; # the last straw\n", 2'000'000'000);
    try {
        platform::ReopenScript(script, ToQString(path), kLimit);
        // Reached only if the reopening did not throw. An exception of another type passes the
        // handler below and fails the test as well.
        FAIL() << "a script that kept changing was opened once more";
    } catch (const platform::EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + path);
    }
}

} // namespace

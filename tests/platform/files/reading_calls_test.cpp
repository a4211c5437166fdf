// SPDX-License-Identifier: GPL-3.0-or-later
// The system calls of a script's reading, wrapped in this program (which links the file library
// statically, so that its calls land here first) to fail or race on purpose. A read that the
// system interrupts (a signal arriving during it) is made again, nothing read lost or doubled;
// any other failure of a read refuses the file. A name that leads to a regular file when looked
// at but to a FIFO or a device by the time it is opened is refused, and never waited on.
#include "platform/files/files.h"
#include "support/files_test_support.h"
#include "support/whole_script.h"

#include <cstdarg>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

using namespace files_test;

// The reads of one file (by inode) that fail, with which error, and how many more times.
ino_t g_failingInode = 0;
int g_failingError = 0;
int g_failuresLeft = 0;
int g_failuresMade = 0;

bool FailsNow(int fd) {
    struct stat info {};
    if (g_failuresLeft == 0 || ::fstat(fd, &info) != 0 || info.st_ino != g_failingInode) {
        return false;
    }
    --g_failuresLeft;
    ++g_failuresMade;
    errno = g_failingError;
    return true;
}

// The name whose next open is raced: just before it, `g_swappedIn` is renamed over it.
std::string g_racedName;
std::string g_swappedIn;

void RaceNow(const char* name) {
    if (!g_racedName.empty() && g_racedName == name) {
        g_racedName.clear();
        Check(::rename(g_swappedIn.c_str(), name) == 0, "swap " + g_swappedIn + " in");
    }
}

template <typename Function> Function* Next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

int OpenAfterRace(int (*real)(const char*, int, ...), const char* name, int flags,
                  va_list arguments) {
    const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = creates ? va_arg(arguments, mode_t) : 0;
    RaceNow(name);
    return real(name, flags, mode);
}

} // namespace

extern "C" {

ssize_t read(int fd, void* buffer, size_t size) {
    static auto* const real = Next<ssize_t(int, void*, size_t)>("read");
    return FailsNow(fd) ? -1 : real(fd, buffer, size);
}

int open(const char* name, int flags, ...) {
    static auto* const real = Next<int(const char*, int, ...)>("open");
    va_list arguments;
    va_start(arguments, flags);
    const int fd = OpenAfterRace(real, name, flags, arguments);
    va_end(arguments);
    return fd;
}

int open64(const char* name, int flags, ...) {
    static auto* const real = Next<int(const char*, int, ...)>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const int fd = OpenAfterRace(real, name, flags, arguments);
    va_end(arguments);
    return fd;
}

} // extern "C"

namespace {

struct ReadCase {
    const char* name;
    int error;
    int failures;
    Outcome expected;
};

const ReadCase kReadCases[] = {
    {"InterruptedOnce", EINTR, 1, Outcome::Ok},
    {"InterruptedManyTimesInARow", EINTR, 50, Outcome::Ok},
    {"InputOutputError", EIO, 1, Outcome::CannotOpen},
};

void PrintTo(const ReadCase& row, std::ostream* out) {
    *out << row.name;
}

class ReadTable : public testing::TestWithParam<ReadCase> {
protected:
    void TearDown() override { g_failuresLeft = 0; }
};

TEST_P(ReadTable, GivesTheWholeFileOrRefusesIt) {
    const ReadCase& row = GetParam();
    // GIVEN a script of several of the load's pieces, its reads made to fail
    ScratchFolder folder;
    const std::string path = folder.Path("script.cgi");
    std::string bytes;
    for (int line = 0; bytes.size() < 3 * kScriptPieceSize; ++line) {
        bytes += "print " + std::to_string(line) + ";\n";
    }
    WriteBytes(path, bytes);
    g_failingInode = LinkStat(path).st_ino;
    g_failingError = row.error;
    g_failuresLeft = row.failures;
    g_failuresMade = 0;

    // WHEN it is read as the editor's load reads it
    const Outcome outcome = Classify(path, [&path, &bytes] {
        return ReadWholeScript(ToQString(path), qint64{1} << 30) ==
               QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    });

    // THEN it gives every byte once, or the error box's message
    EXPECT_EQ(outcome, row.expected);
    EXPECT_EQ(g_failuresMade, row.expected == Outcome::Ok ? row.failures : 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadTable, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& row) {
                             return std::string(row.param.name);
                         });

struct RaceCase {
    const char* name;
    const char* needsRootTo; // what the row needs root for, or nullptr
    std::function<void(const std::string& path)> make;
};

const RaceCase kRaceCases[] = {
    {"SwappedForAFifo", nullptr,
     [](const std::string& path) { Check(::mkfifo(path.c_str(), 0644) == 0, "mkfifo"); }},
    {"SwappedForADevice", "needs root to make a device node",
     [](const std::string& path) {
         Check(::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0, "mknod");
     }},
};

void PrintTo(const RaceCase& row, std::ostream* out) {
    *out << row.name;
}

class RaceTable : public testing::TestWithParam<RaceCase> {
protected:
    void TearDown() override { g_racedName.clear(); }
};

TEST_P(RaceTable, NameSwappedBetweenTheLookAndTheOpenIsRefused) {
    const RaceCase& row = GetParam();
    if (row.needsRootTo != nullptr && !IsRoot()) {
        GTEST_SKIP() << row.needsRootTo;
    }
    // GIVEN a script whose name is swapped for something else just before it is opened
    ScratchFolder folder;
    const std::string path = folder.Path("script.cgi");
    WriteBytes(path, "print 1;\n");
    g_swappedIn = folder.Path("other");
    row.make(g_swappedIn);
    g_racedName = path;

    // WHEN it is read as the editor's load reads it
    const Outcome outcome = Classify(path, [&path] {
        ReadWholeScript(ToQString(path), qint64{1} << 20);
        return true;
    });

    // THEN the race took place, and the file is refused at once
    EXPECT_TRUE(g_racedName.empty());
    EXPECT_EQ(outcome, Outcome::CannotOpen);
}

INSTANTIATE_TEST_SUITE_P(Rows, RaceTable, testing::ValuesIn(kRaceCases),
                         [](const testing::TestParamInfo<RaceCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace

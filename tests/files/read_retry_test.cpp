// SPDX-License-Identifier: GPL-3.0-or-later
// A script's read that the system interrupts (a signal arriving during it) is made again, and
// nothing read is lost or doubled; any other failure of a read refuses the file. The reads are
// failed on purpose by wrapping read() in this program, which links the file library statically,
// so that its calls land here first.
#include "platform/files/files.h"
#include "support/files_test_support.h"
#include "support/whole_script.h"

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

} // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    static auto* const real =
        reinterpret_cast<ssize_t (*)(int, void*, size_t)>(::dlsym(RTLD_NEXT, "read"));
    return FailsNow(fd) ? -1 : real(fd, buffer, size);
}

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

} // namespace

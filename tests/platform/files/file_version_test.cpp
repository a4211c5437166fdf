// SPDX-License-Identifier: GPL-3.0-or-later
// What tells one version of a file from another: each field alone is enough, a read (the access
// time) is not.
#include "platform/files/file_io.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::files::FileVersion;

struct VersionCase {
    const char* name;
    std::function<void(struct stat&)> change;
    bool differs;
};

// A file as fstat might give it, every field the version reads set to something of its own.
struct stat SomeFile() {
    struct stat info {};
    info.st_dev = 2049;
    info.st_ino = 131'077;
    info.st_size = 4096;
    info.st_mtim = {1'700'000'000, 250'000'000};
    info.st_ctim = {1'700'000'100, 750'000'000};
    info.st_atim = {1'700'000'200, 500'000'000};
    return info;
}

const VersionCase kVersionCases[] = {
    {"Device", [](struct stat& info) { ++info.st_dev; }, true},
    {"Inode", [](struct stat& info) { ++info.st_ino; }, true},
    {"Size", [](struct stat& info) { ++info.st_size; }, true},
    {"ModifiedSecond", [](struct stat& info) { ++info.st_mtim.tv_sec; }, true},
    {"ModifiedNanosecond", [](struct stat& info) { ++info.st_mtim.tv_nsec; }, true},
    {"ChangedSecond", [](struct stat& info) { ++info.st_ctim.tv_sec; }, true},
    {"ChangedNanosecond", [](struct stat& info) { ++info.st_ctim.tv_nsec; }, true},
    // Reading the file moves only this: the reader's own reading is no change.
    {"AccessedOnly", [](struct stat& info) { ++info.st_atim.tv_sec; }, false},
};

void PrintTo(const VersionCase& row, std::ostream* out) {
    *out << row.name;
}

class VersionTable : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionTable, DiffersExactlyWhenTheFieldCounts) {
    const VersionCase& row = GetParam();
    const struct stat before = SomeFile();
    struct stat after = before;
    row.change(after);

    EXPECT_TRUE(FileVersion::Of(before) == FileVersion::Of(before));
    EXPECT_EQ(!(FileVersion::Of(before) == FileVersion::Of(after)), row.differs);
    EXPECT_EQ(!(FileVersion::Of(after) == FileVersion::Of(before)), row.differs);
}

INSTANTIATE_TEST_SUITE_P(Rows, VersionTable, testing::ValuesIn(kVersionCases),
                         [](const testing::TestParamInfo<VersionCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace

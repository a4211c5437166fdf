// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/line_breaks.h"
#include "platform/files/files.h"
#include "support/files_test_support.h"
#include "support/whole_script.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace files_test;
using namespace std::string_view_literals;

// Checks that script bytes survive a load and a save, once with random data and once with texts
// whose line breaks are normalised in between. Both parameterised tests write a file in a scratch
// folder, load it with ReadWholeScript, save it with SaveScriptFile and compare the raw bytes on
// disk. The limit given to each load, 16 << 20 or 16,777,216 bytes, is well above the largest
// input of 1 << 20.
constexpr qint64 kLimit = 16 << 20;

std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    // Draws int because the standard distribution does not accept char types; each value is then
    // narrowed to one byte.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& each : bytes) {
        each = static_cast<char>(byte(random));
    }
    return bytes;
}

// Passes the length explicitly, so NUL bytes in the random data do not cut the array short.
QByteArray AsQByteArray(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

class RandomBytesRoundTrip : public testing::TestWithParam<std::size_t> {};

TEST_P(RandomBytesRoundTrip, ReadThenSaveWritesTheSameBytes) {
    // Sizes around the page size and the read buffer's growth catch off-by-one reads.
    const std::string original = RandomBytes(GetParam(), static_cast<unsigned>(GetParam()));
    ScratchFolder folder;
    const std::string in = folder.Path("in.cgi");
    WriteBytes(in, original);

    const QByteArray loaded = ReadWholeScript(ToQString(in), kLimit);
    // Stops here on a mismatch, so a later failure points to the save and not the load.
    ASSERT_EQ(loaded, AsQByteArray(original));

    platform::SaveScriptFile(ToQString(folder.Path("new.cgi")), loaded);
    EXPECT_EQ(ReadBytes(folder.Path("new.cgi")), original) << "saved as a new file";
    // The old file is 27 bytes longer than the new text, so a save that left its tail behind would
    // fail the comparison.
    WriteBytes(folder.Path("longer.cgi"), original + "something longer to replace");
    platform::SaveScriptFile(ToQString(folder.Path("longer.cgi")), loaded);
    EXPECT_EQ(ReadBytes(folder.Path("longer.cgi")), original) << "saved over a longer file";
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomBytesRoundTrip,
                         testing::Values(0, 1, 2, 4095, 4096, 4097, 65535, 65536, 65537, 1 << 20));

struct LineBreakFile {
    const char* name;
    std::string_view onDisk;
    std::string_view saved;
};

// The sv suffix keeps embedded NULs: "before\0after\n"sv has 13 bytes, where a plain C string
// would end after 6.
const LineBreakFile kLineBreakFiles[] = {
    {"UnixLineEnds", "#!/usr/bin/perl\nprint 1;\n"sv, "#!/usr/bin/perl\r\nprint 1;\r\n"sv},
    {"OldMacLineEnds", "a\rb\rc"sv, "a\r\nb\r\nc"sv},
    {"LfCrGivesTwoBreaks", "a\n\rb"sv, "a\r\n\r\nb"sv},
    {"DosLineEndsUnchanged", "a\r\nb\r\n"sv, "a\r\nb\r\n"sv},
    {"NoLineBreak", "#!/usr/bin/perl"sv, "#!/usr/bin/perl"sv},
    {"InvalidAndMixedEncodings", "caf\xe9 \xff\xfe bad\x80 caf\xc3\xa9\n"sv,
     "caf\xe9 \xff\xfe bad\x80 caf\xc3\xa9\r\n"sv},
    {"NoBreakSpaceAndSeparators", "x[\xa0] ls[\xe2\x80\xa8] ps[\xe2\x80\xa9]\n"sv,
     "x[\xa0] ls[\xe2\x80\xa8] ps[\xe2\x80\xa9]\r\n"sv},
    {"NulBytes", "before\0after\n"sv, "before\0after\r\n"sv},
    {"ByteOrderMark", "\xef\xbb\xbfx\n"sv, "\xef\xbb\xbfx\r\n"sv},
};

void PrintTo(const LineBreakFile& row, std::ostream* out) {
    *out << row.name;
}

class LoadThenSave : public testing::TestWithParam<LineBreakFile> {};

TEST_P(LoadThenSave, WritesTheNormalisedBytes) {
    ScratchFolder folder;
    const std::string path = folder.Path("script.cgi");
    WriteBytes(path, GetParam().onDisk);

    // Normalising works on bytes, so invalid UTF-8 must come through unchanged.
    const QByteArray text = editing::NormaliseLineBreaks(ReadWholeScript(ToQString(path), kLimit));
    platform::SaveScriptFile(ToQString(path), text);

    EXPECT_EQ(ReadBytes(path), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Rows, LoadThenSave, testing::ValuesIn(kLineBreakFiles),
                         [](const testing::TestParamInfo<LineBreakFile>& row) {
                             // GoogleTest needs these names unique and free of spaces and
                             // punctuation.
                             return std::string(row.param.name);
                         });

} // namespace

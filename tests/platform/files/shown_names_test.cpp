// SPDX-License-Identifier: GPL-3.0-or-later
// Messages name the file whole, however odd the name: control characters (a NUL included) and
// the marks that reverse text are written as escapes; every other character stays as it is, and
// nothing is cut short.
#include "platform/files/file_errors.h"
#include "platform/files/file_names.h"
#include "platform/files/files.h"
#include "support/files_test_support.h"
#include "support/whole_script.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace files_test;

// Runs two tables of awkward file names through the platform's file calls and compares the full
// text of the exceptions they throw. The first table holds names already decoded to QString, which
// are put under a missing folder so that both opening and saving must fail. The second holds raw
// bytes that are not valid UTF-8, which must be refused while being turned into a name. A last
// test gives the same conversion valid bytes and checks that they come back unchanged.
struct OddName {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // ASCII letters, digits and underscores, as GoogleTest demands.
    const char* row;
    QString name;
    // The name as the message must spell it, without the folder, which the test puts in front.
    QString shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of OddName;
// without it a failure would print the struct as raw bytes.
void PrintTo(const OddName& odd, std::ostream* out) {
    *out << odd.row;
}

const OddName kOddNames[] = {
    {"LineBreak", QStringLiteral("line\nbreak.cgi"), QStringLiteral("line\\nbreak.cgi")},
    {"CarriageReturn", QStringLiteral("cr\r.cgi"), QStringLiteral("cr\\r.cgi")},
    {"Tab", QStringLiteral("tab\there.cgi"), QStringLiteral("tab\\there.cgi")},
    {"Escape", QStringLiteral("esc\x1b[31mred.cgi"), QStringLiteral("esc\\x1B[31mred.cgi")},
    {"Nul", QStringLiteral("nul") + QChar(0) + QStringLiteral("after.cgi"),
     QStringLiteral("nul\\x00after.cgi")},
    {"Delete", QStringLiteral("del\x7f.cgi"), QStringLiteral("del\\x7F.cgi")},
    {"C1Control", QStringLiteral("next\u0085line.cgi"), QStringLiteral("next\\x85line.cgi")},
    {"RightToLeftOverride", QStringLiteral("evil\u202Egpj.cgi"),
     QStringLiteral("evil\\u202Egpj.cgi")},
    {"LineSeparator", QStringLiteral("a\u2028b.cgi"), QStringLiteral("a\\u2028b.cgi")},
    {"LoneSurrogate", QStringLiteral("half") + QChar(0xD800) + QStringLiteral(".cgi"),
     QStringLiteral("half\\uD800.cgi")},
    {"AccentsAndScripts", QStringLiteral("café ü 日本.cgi"), QStringLiteral("café ü 日本.cgi")},
    {"OutsideTheBasicPlane", QStringLiteral("smile 😀.cgi"), QStringLiteral("smile 😀.cgi")},
    {"QuotesDashSpaces", QStringLiteral("-n \"x\" 'y' .cgi "),
     QStringLiteral("-n \"x\" 'y' .cgi ")},
    {"VeryLong", QString(300, QLatin1Char('a')), QString(300, QLatin1Char('a'))},
    // Invisible characters: "a<ZWSP>b.cgi" must not pass for "ab.cgi".
    {"ZeroWidthSpace", QStringLiteral("a\u200Bb.cgi"), QStringLiteral("a\\u200Bb.cgi")},
    {"ByteOrderMark", QStringLiteral("\uFEFFx.cgi"), QStringLiteral("\\uFEFFx.cgi")},
    {"WordJoiner", QStringLiteral("x\u2060.cgi"), QStringLiteral("x\\u2060.cgi")},
    {"ZeroWidthJoiner", QStringLiteral("x\u200D.cgi"), QStringLiteral("x\\u200D.cgi")},
    {"SoftHyphen", QStringLiteral("ab\u00ADc.cgi"), QStringLiteral("ab\\xADc.cgi")},
    {"ParagraphSeparator", QStringLiteral("a\u2029b.cgi"), QStringLiteral("a\\u2029b.cgi")},
    {"FormatOutsideTheBasicPlane", QStringLiteral("tag\U000E0041.cgi"),
     QStringLiteral("tag\\U000E0041.cgi")},
    // A combining mark needs a character before it; the names here all follow a slash.
    {"MarkAfterTheSlash", QStringLiteral("\u0301x.cgi"), QStringLiteral("\\u0301x.cgi")},
    {"MarksAfterTheSlash", QStringLiteral("\u0301\u0308x.cgi"),
     QStringLiteral("\\u0301\\u0308x.cgi")},
    {"MarkAfterAnInnerSlash", QStringLiteral("d/\u20DD.cgi"), QStringLiteral("d/\\u20DD.cgi")},
    {"MarkAfterAnEscape", QStringLiteral("\x01\u0301.cgi"), QStringLiteral("\\x01\\u0301.cgi")},
    {"MarksOnALetter", QStringLiteral("e\u0301\u0308.cgi"), QStringLiteral("e\u0301\u0308.cgi")},
};

class ShownNames : public testing::TestWithParam<OddName> {};

TEST_P(ShownNames, OpenAndSaveMessagesShowTheWholeName) {
    ScratchFolder folder;
    // A folder that does not exist: both the open and the save fail on the name.
    const QString missing = ToQString(folder.Path("missing")) + QLatin1Char('/');
    // The name is added after the slash, so a leading combining mark has no character to sit on
    // and must be escaped.
    const OddName& odd = GetParam();
    try {
        ReadWholeScript(missing + odd.name, 1000);
        ADD_FAILURE() << "the open succeeded";
    } catch (const platform::EFOpenError& error) {
        // The text of what() is read up to its first NUL, so a NUL left raw in the name would end
        // it at "nul" and fail the comparison.
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("Cannot open file ") + missing + odd.shown);
    }
    // ADD_FAILURE does not leave the test, so the save is checked even when the open went wrong.
    try {
        platform::SaveScriptFile(missing + odd.name, "x");
        ADD_FAILURE() << "the save succeeded";
    } catch (const platform::EFCreateError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("Cannot create file ") + missing + odd.shown);
    }
}

// The tests run as Rows/ShownNames.OpenAndSaveMessagesShowTheWholeName/LineBreak and so on, one
// for each row.
INSTANTIATE_TEST_SUITE_P(Rows, ShownNames, testing::ValuesIn(kOddNames),
                         [](const testing::TestParamInfo<OddName>& row) {
                             return std::string(row.param.row);
                         });

// Names given as bytes (a command line, a drop) that are not UTF-8: Qt would carry them as
// another name (U+FFFD, written back as EF BF BD), so they are refused and shown byte for byte.
struct ByteName {
    const char* row;
    QByteArray bytes;
    // Valid sequences appear here as characters, and only the bytes that do not decode appear as
    // hex.
    QString shown;
};

void PrintTo(const ByteName& name, std::ostream* out) {
    *out << name.row;
}

// In CutSequence, C3 needs a continuation byte but meets "(", so C3 alone is escaped and "("
// stays. F4 90 80 80 would be U+110000, one past the last code point. CC 81 is a valid U+0301, yet
// it is escaped because it follows an escape.
const ByteName kByteNames[] = {
    {"LoneByte", "\xff.cgi", QStringLiteral("\\xFF.cgi")},
    {"AfterValidCharacters", "caf\xc3\xa9\xfe.cgi", QStringLiteral("caf\u00E9\\xFE.cgi")},
    {"CutSequence", "a\xc3(.cgi", QStringLiteral("a\\xC3(.cgi")},
    {"Overlong", "\xc0\xaf.cgi", QStringLiteral("\\xC0\\xAF.cgi")},
    {"EncodedSurrogate", "\xed\xa0\x80.cgi", QStringLiteral("\\xED\\xA0\\x80.cgi")},
    {"PastTheLastCharacter", "\xf4\x90\x80\x80", QStringLiteral("\\xF4\\x90\\x80\\x80")},
    {"WithAControlCharacter", "\x1b\xff", QStringLiteral("\\x1B\\xFF")},
    {"MarkAfterAByte", "\xff\xcc\x81", QStringLiteral("\\xFF\\u0301")},
};

class ByteNames : public testing::TestWithParam<ByteName> {};

TEST_P(ByteNames, AreRefusedAndShownByteForByte) {
    const ByteName& name = GetParam();
    try {
        // The result is dropped, as only the exception matters; no folder is added, so the message
        // ends with the name alone.
        platform::file_names::OpenableName(name.bytes);
        ADD_FAILURE() << "the name was taken";
    } catch (const platform::EFOpenError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("Cannot open file ") + name.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ByteNames, testing::ValuesIn(kByteNames),
                         [](const testing::TestParamInfo<ByteName>& row) {
                             return std::string(row.param.row);
                         });

// EF BF BD is a genuine U+FFFD here, so finding that character after decoding is not enough to
// refuse a name. The zero-width space is taken too: being escaped in messages does not make a name
// invalid. This plain test does not clash with the table's tests, which run under Rows/ByteNames.
TEST(ByteNames, UTF8NamesAreTakenAsTheyAre) {
    for (const QByteArray& bytes :
         {QByteArray("x.cgi"), QByteArray("caf\xc3\xa9/\xf0\x9f\x98\x80.cgi"),
          QByteArray("\xef\xbf\xbd.cgi"), QByteArray("a\xe2\x80\x8b.cgi")})
        EXPECT_EQ(QFile::encodeName(platform::file_names::OpenableName(bytes)), bytes);
}

} // namespace

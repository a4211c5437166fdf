// SPDX-License-Identifier: GPL-3.0-or-later
// Messages name the file whole, however odd the name: control characters (a NUL included) and
// the marks that reverse text are written as escapes; every other character stays as it is, and
// nothing is cut short.
#include "platform/files/exceptions.h"
#include "platform/files/files.h"
#include "support/files_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace files_test;

// Drives the open and the save of the file library with odd file names and checks that the error
// message spells each name out in full. One table pairs a name with the text a message should
// show; the parameterised test puts each name in a folder that does not exist, so both calls must
// throw, and compares the whole message.
struct OddName {
    const char* row;
    QString name;
    QString shown;
};

// GoogleTest finds this by argument-dependent lookup and labels a row with its short name instead
// of dumping the struct.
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
};

class ShownNames : public testing::TestWithParam<OddName> {};

TEST_P(ShownNames, OpenAndSaveMessagesShowTheWholeName) {
    ScratchFolder folder;
    // A folder that does not exist: both the open and the save fail on the name.
    const QString missing = ToQString(folder.Path("missing")) + QLatin1Char('/');
    const OddName& odd = GetParam();
    try {
        platform::ReadScriptFile(missing + odd.name, 1000);
        ADD_FAILURE() << "the open succeeded";
    } catch (const platform::EFOpenError& error) {
        // Equality, not a search: a shortened name or any added text fails too.
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("Cannot open file ") + missing + odd.shown);
    }
    try {
        platform::SaveScriptFile(missing + odd.name, "x");
        ADD_FAILURE() << "the save succeeded";
    } catch (const platform::EFCreateError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("Cannot create file ") + missing + odd.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ShownNames, testing::ValuesIn(kOddNames),
                         [](const testing::TestParamInfo<OddName>& row) {
                             return std::string(row.param.row);
                         });

} // namespace

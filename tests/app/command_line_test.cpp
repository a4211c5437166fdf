// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as the program reads it: its own options, one FILE, and Qt's options let
// through (with their values) for QApplication.
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using app::CommandLine;
using app::ParseCommandLine;
using Action = CommandLine::Action;

namespace {

struct Case {
    const char* name;
    std::vector<const char*> arguments;
    Action action;
    const char* file;
    bool styleGiven;
};

QStringList toList(const std::vector<const char*>& arguments) {
    QStringList list;
    for (const char* argument : arguments)
        list << QString::fromUtf8(argument);
    return list;
}

class CommandLineCases : public testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, ReadsWhatWasAskedFor) {
    const Case& c = GetParam();
    const CommandLine line = ParseCommandLine(toList(c.arguments));
    EXPECT_EQ(line.action, c.action) << line.error.toStdString();
    EXPECT_EQ(line.file.toStdString(), std::string(c.file));
    EXPECT_EQ(line.styleGiven, c.styleGiven);
    EXPECT_EQ(line.error.isEmpty(), c.action != Action::Error);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineCases,
    testing::Values(
        Case{"nothing", {}, Action::Run, "", false},
        Case{"one_file", {"script.pl"}, Action::Run, "script.pl", false},
        Case{"relative_file", {"../cgi-bin/form.cgi"}, Action::Run, "../cgi-bin/form.cgi", false},
        Case{"short_help", {"-h"}, Action::Help, "", false},
        Case{"long_help", {"--help"}, Action::Help, "", false},
        Case{"help_beside_a_file", {"script.pl", "--help"}, Action::Help, "", false},
        Case{"short_version", {"-v"}, Action::Version, "", false},
        Case{"long_version", {"--version"}, Action::Version, "", false},
        Case{"unknown_long", {"--bogus"}, Action::Error, "", false},
        Case{"unknown_short", {"-x", "script.pl"}, Action::Error, "", false},
        Case{"letters_are_not_split", {"-hv"}, Action::Error, "", false},
        Case{"two_files", {"a.pl", "b.pl"}, Action::Error, "", false},
        Case{"empty_name", {""}, Action::Error, "", false},
        // Qt's options and their values are QApplication's, not FILEs.
        Case{"style_with_value", {"-style", "fusion", "a.pl"}, Action::Run, "a.pl", true},
        Case{"style_with_equals", {"-style=fusion"}, Action::Run, "", true},
        Case{"style_double_dash", {"--style", "fusion"}, Action::Run, "", true},
        Case{"platform", {"-platform", "offscreen", "a.pl"}, Action::Run, "a.pl", false},
        Case{"display", {"-display", ":1", "a.pl"}, Action::Run, "a.pl", false},
        Case{"qt_flag", {"-reverse", "a.pl"}, Action::Run, "a.pl", false},
        Case{"stylesheet_is_not_style", {"-stylesheet", "x.qss"}, Action::Run, "", false},
        // After "--" a name that starts with a dash is a FILE.
        Case{"dash_file_after_marker", {"--", "-odd.pl"}, Action::Run, "-odd.pl", false}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// A window system the user chose is kept; otherwise the program picks one itself.
TEST(CommandLinePlatform, NotesOnlyAWindowSystemTheUserChose) {
    const std::vector<std::pair<std::vector<const char*>, bool>> rows = {
        {{}, false},
        {{"a.pl"}, false},
        {{"-platform", "wayland"}, true},
        {{"-platform=xcb", "a.pl"}, true},
        {{"--platform", "offscreen"}, true},
        {{"--", "-platform"}, false}, // a FILE of that name
    };
    for (const auto& [arguments, given] : rows)
        EXPECT_EQ(ParseCommandLine(toList(arguments)).platformGiven, given)
            << toList(arguments).join(QLatin1Char(' ')).toStdString();
}

TEST(CommandLineErrors, SayWhatIsWrongInOneLine) {
    const CommandLine unknown = ParseCommandLine({QStringLiteral("--bogus")});
    EXPECT_TRUE(unknown.error.contains(QStringLiteral("bogus"))) << unknown.error.toStdString();
    const CommandLine two = ParseCommandLine({QStringLiteral("a.pl"), QStringLiteral("b.pl")});
    EXPECT_TRUE(two.error.contains(QStringLiteral("one FILE"))) << two.error.toStdString();
    for (const CommandLine& line : {unknown, two})
        EXPECT_FALSE(line.error.contains(QLatin1Char('\n')));
}

TEST(CommandLineTexts, UsageNamesTheOptionsAndVersionTheProject) {
    const QString usage = app::UsageText();
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: cgi-editor [options] [FILE]\n")));
    for (const char* option : {"--help", "--version", "-style"})
        EXPECT_TRUE(usage.contains(QString::fromLatin1(option))) << option;
    EXPECT_EQ(app::VersionText(), QStringLiteral("cgi-editor " CGI_EDITOR_VERSION "\n"));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as the program reads it: its own options, one FILE, and Qt's options let
// through (with their values) for QApplication.
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using app::CommandLine;
using app::CommandLineError;
using app::ErrorText;
using app::ParseCommandLine;
using Action = CommandLine::Action;
using Kind = CommandLineError::Kind;

namespace {

// One row of the general table. The name becomes part of the test's name, so it must be unique in
// the table and hold nothing but letters, digits and underscores.
struct Case {
    const char* name;
    std::vector<const char*> arguments;
    Action action;
    // Turned into a std::string for the comparison, so a row that expects no file says "" and
    // never a null pointer.
    const char* file;
    bool styleGiven;
};

// The program's own name is not in the list: index 0 is the first real argument, and the indices
// checked further down count the same way.
QByteArrayList toList(const std::vector<const char*>& arguments) {
    QByteArrayList list;
    for (const char* argument : arguments)
        list << QByteArray(argument);
    return list;
}

// What is wrong, in words, for a failure message.
std::string errorOf(const CommandLine& line) {
    return ErrorText(line.error).toStdString();
}

class CommandLineCases : public testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, ReadsWhatWasAskedFor) {
    const Case& c = GetParam();
    const CommandLine line = ParseCommandLine(toList(c.arguments));
    // The checks go on after a failure, so one run shows every field that differs; the error's
    // words are added to a failed check because the action alone does not say what was refused.
    EXPECT_EQ(line.action, c.action) << errorOf(line);
    EXPECT_EQ(line.fileBytes.toStdString(), std::string(c.file));
    EXPECT_EQ(line.styleGiven, c.styleGiven);
    // Holds in both directions: an Error must carry a kind, and any other action must carry none.
    EXPECT_EQ(line.error.kind == Kind::None, c.action != Action::Error);
}

// The rows lean on the one-FILE rule to show what was taken as a value. In {"-style", "fusion",
// "a.pl"} "fusion" has to go with the option, or it and a.pl would be two files and the action
// Error. After "--" the same "-style", "fusion" are two names, and Error is what the row expects.
// "-hv" is one unknown word, not -h and -v together.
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
        Case{"dash_file_after_marker", {"--", "-odd.pl"}, Action::Run, "-odd.pl", false},
        Case{"qt_flag_after_marker", {"--", "-reverse"}, Action::Run, "-reverse", false},
        Case{"style_after_marker", {"--", "-style"}, Action::Run, "-style", false},
        Case{"marker_after_marker", {"--", "--"}, Action::Run, "--", false},
        Case{"help_after_marker", {"--", "--help"}, Action::Run, "--help", false},
        Case{"style_and_value_after_marker", {"--", "-style", "fusion"}, Action::Error, "", false},
        Case{"lone_dash", {"-"}, Action::Run, "-", false}),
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
    // All rows share one test, so the arguments are printed with a failure to tell which row it
    // was.
    for (const auto& [arguments, given] : rows)
        EXPECT_EQ(ParseCommandLine(toList(arguments)).platformGiven, given)
            << toList(arguments).join(' ').toStdString();
}

// Qt's options are handed to QApplication, each with its value; FILE is found where it stands,
// and nothing after "--" is handed over.
struct QtCase {
    // A std::string, unlike the name in Case, because qtCases() puts the names together at run
    // time.
    std::string name;
    // The row does not own these characters. They must outlive the test run, so they are either
    // literals or strings held by kept().
    std::vector<const char*> arguments;
    // The arguments expected to reach Qt, spelled as they were given and in the same order.
    std::vector<const char*> qtArguments;
    // "" stands for no file, and the test then expects a file index of -1.
    const char* file;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of QtCase.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const QtCase& row, std::ostream* out) {
    *out << row.name;
}

// Every option QGuiApplication, QApplication and the X11 platform read from the command line.
const char* const kQtValueOptionNames[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "session",
                                           "display",
                                           "geometry",
                                           "style",
                                           "stylesheet",
                                           "title",
                                           "name",
                                           "visual",
                                           "ncols",
                                           "fn",
                                           "font",
                                           "bg",
                                           "background",
                                           "fg",
                                           "foreground",
                                           "btn",
                                           "button",
                                           "im",
                                           "inputstyle",
                                           "qmljsdebugger"};
// These take no value, so the argument after one of them stands for itself. The names must differ
// from those in the list above: both lists make rows called NAME_after_marker, and test names may
// not repeat.
const char* const kQtFlagOptionNames[] = {"reverse", "widgetcount", "nograb",     "dograb",
                                          "sync",    "cmap",        "testability"};

// Strings that live as long as the test run, for the table's argument lists.
const char* kept(std::string text) {
    // The vector holds pointers because it moves its elements when it grows. A short std::string
    // keeps its characters inside the object, so moving the string itself would leave the pointers
    // handed out earlier dangling.
    static std::vector<std::unique_ptr<std::string>> store;
    store.push_back(std::make_unique<std::string>(std::move(text)));
    return store.back()->c_str();
}

// Makes five rows for each option with a value, three for each flag and two mixed ones: 27 * 5 + 7
// * 3 + 2 = 158. A name added to either list above gets its rows here and is declared to Qt's
// parser in QtParser as well.
std::vector<QtCase> qtCases() {
    std::vector<QtCase> rows;
    for (const char* name : kQtValueOptionNames) {
        const char* single = kept(std::string("-") + name);
        const char* dashes = kept(std::string("--") + name);
        const char* joined = kept(std::string("-") + name + "=v");
        // If "v" were not taken as the value, it and a.pl would be two files and the action would
        // be Error.
        rows.push_back(
            {std::string(name) + "_value_apart", {single, "v", "a.pl"}, {single, "v"}, "a.pl"});
        // The file stands first here, so options must still be recognised after a FILE has been
        // found.
        rows.push_back(
            {std::string(name) + "_two_dashes", {"a.pl", dashes, "v"}, {dashes, "v"}, "a.pl"});
        // With "=v" the value is part of the same argument, so the next one must not be swallowed:
        // a.pl stays the file.
        rows.push_back({std::string(name) + "_value_joined", {joined, "a.pl"}, {joined}, "a.pl"});
        // Its value is a value, even when it looks like the marker or a file.
        rows.push_back({std::string(name) + "_value_is_a_marker",
                        {single, "--", "a.pl"},
                        {single, "--"},
                        "a.pl"});
        // Nothing is handed to Qt here: after "--" even a known option is a plain name, and since
        // it is the file, its missing value is no error.
        rows.push_back(
            {std::string(name) + "_after_marker", {"--", single}, {}, kept(std::string(single))});
    }
    for (const char* name : kQtFlagOptionNames) {
        const char* single = kept(std::string("-") + name);
        // A flag wrongly treated as taking a value would swallow a.pl and leave no file.
        rows.push_back({std::string(name) + "_flag", {single, "a.pl"}, {single}, "a.pl"});
        rows.push_back({std::string(name) + "_flag_alone", {single}, {single}, ""});
        rows.push_back(
            {std::string(name) + "_after_marker", {"--", single}, {}, kept(std::string(single))});
    }
    // The marker itself is not handed to Qt, and "-h" after it is a file name, not a request for
    // help.
    rows.push_back(
        {"own_options_stay_ours", {"-platform", "xcb", "--", "-h"}, {"-platform", "xcb"}, "-h"});
    // Arguments 0 to 3 go to Qt, 4 is the marker and 5 the file, although "-sync" before the
    // marker would have been a Qt flag.
    rows.push_back({"several_in_order",
                    {"-reverse", "-style", "fusion", "-display=:3", "--", "-sync"},
                    {"-reverse", "-style", "fusion", "-display=:3"},
                    "-sync"});
    return rows;
}

class QtOptionCases : public testing::TestWithParam<QtCase> {};

TEST_P(QtOptionCases, AreHandedToQtAndNothingElseIs) {
    const QtCase& c = GetParam();
    // Kept in a variable because the result names arguments by index, and those indices are looked
    // up in this same list below.
    const QByteArrayList arguments = toList(c.arguments);
    const CommandLine line = ParseCommandLine(arguments);
    // Stops the test here: with any other action the indices and the file below would mean
    // nothing.
    ASSERT_EQ(line.action, Action::Run) << errorOf(line);
    QByteArrayList handed;
    // value() gives an empty array for an index out of range, so a wrong index shows up as a
    // difference in the lists rather than ending the test program.
    for (const qsizetype index : line.qtArguments)
        handed << arguments.value(index);
    EXPECT_EQ(handed, toList(c.qtArguments));
    EXPECT_EQ(line.fileBytes.toStdString(), std::string(c.file));
    // Bytes and index must agree on the file: the argument at fileIndex is the name itself, and
    // with no file the index is -1, not 0, which would point at the first argument.
    if (*c.file)
        EXPECT_EQ(arguments.value(line.fileIndex), line.fileBytes);
    else
        EXPECT_EQ(line.fileIndex, -1);
}

// The row's own name serves as the test's name, as in platform_value_apart, so one option in one
// spelling can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(Options, QtOptionCases, testing::ValuesIn(qtCases()),
                         [](const testing::TestParamInfo<QtCase>& row) { return row.param.name; });

// The line to open FILE at: "+LINE" before "--", or FILE:LINE where only FILE exists. Names are
// in a scratch folder ("@") holding x.cgi, a file really named log:2027, both a:12 and a, and
// \xff.cgi, a name that is not UTF-8.
struct LineCase {
    const char* name;
    std::vector<const char*> arguments;
    Action action;
    // The expected name may hold "@" too, and goes through the same replacement as the arguments.
    const char* fileBytes;
    // Lines count from 1; 0 means that no line was asked for, and is also what the Error rows
    // expect.
    qsizetype line;
};

void PrintTo(const LineCase& row, std::ostream* out) {
    *out << row.name;
}

// The scratch folder; Qt cannot remove the name that is not UTF-8, which goes by its bytes.
class LineScratch {
public:
    // The files are left empty, since the rows depend on which names exist and not on what is in
    // them.
    LineScratch() {
        for (const char* name : kNames) {
            // Opened through the C library, which takes the name as bytes; a QString could not
            // carry the byte 0xFF through unchanged.
            std::FILE* file = std::fopen(path(name).constData(), "w");
            // Without its files the rows would fail for a misleading reason: "@/x.cgi:12" counts
            // as file and line because x.cgi exists. So the run ends at once instead.
            if (file == nullptr)
                std::abort();
            std::fclose(file);
        }
    }
    // This body runs before m_folder is destroyed, so the folder no longer holds that name when
    // QTemporaryDir comes to remove it.
    ~LineScratch() { std::remove(path("\xff.cgi").constData()); }
    LineScratch(const LineScratch&) = delete;
    LineScratch& operator=(const LineScratch&) = delete;

    QByteArray path(const char* name = "") const {
        // No slash is added for an empty name, so "@/x.cgi" gets exactly one, from the row's own
        // text. The name is appended as bytes and never passes through an encoding.
        return QFile::encodeName(m_folder.path()) + (*name ? "/" : "") + name;
    }

private:
    // There is no file "log", no "x.cgi:12" and no "missing.cgi", and rows rely on that: a file
    // added here can change how a FILE:LINE row has to be read. In "\xff.cgi" the escape ends at
    // the dot, which is no hexadecimal digit.
    static constexpr const char* kNames[] = {"x.cgi", "log:2027", "a:12", "a", "\xff.cgi"};
    QTemporaryDir m_folder;
};

QByteArray inScratch(const char* text) {
    // Made at the first call and shared by all rows until the program ends, so arguments and
    // expected names lie in the same folder.
    static const LineScratch scratch;
    // Text without "@", such as "+12" or "--", comes back unchanged; a row cannot use "@" for
    // anything else.
    return QByteArray(text).replace('@', scratch.path());
}

class LineCases : public testing::TestWithParam<LineCase> {};

TEST_P(LineCases, OpenFileAtTheLineAskedFor) {
    const LineCase& c = GetParam();
    QByteArrayList arguments;
    for (const char* argument : c.arguments)
        arguments << inScratch(argument);
    const CommandLine line = ParseCommandLine(arguments);
    ASSERT_EQ(line.action, c.action) << errorOf(line);
    // Compared as bytes, so a name that is not UTF-8 has to come through exactly.
    EXPECT_EQ(line.fileBytes, inScratch(c.fileBytes));
    EXPECT_EQ(line.line, c.line);
    EXPECT_EQ(line.error.kind == Kind::None, c.action != Action::Error);
}

// A line number too large for the type is expected to stop at this value, neither wrapping round
// nor being refused.
constexpr qsizetype kLargest = std::numeric_limits<qsizetype>::max();

INSTANTIATE_TEST_SUITE_P(
    Lines, LineCases,
    testing::Values(
        LineCase{"file_colon_line", {"@/x.cgi:12"}, Action::Run, "@/x.cgi", 12},
        LineCase{"plus_line_then_file", {"+12", "@/x.cgi"}, Action::Run, "@/x.cgi", 12},
        LineCase{"file_then_plus_line", {"@/x.cgi", "+3"}, Action::Run, "@/x.cgi", 3},
        LineCase{"leading_zeros", {"+007", "@/x.cgi"}, Action::Run, "@/x.cgi", 7},
        LineCase{"the_last_plus_line_wins", {"+3", "+9", "@/x.cgi"}, Action::Run, "@/x.cgi", 9},
        // Past the end of any text: the editor goes to the last line.
        LineCase{"more_digits_than_a_number_holds",
                 {"+99999999999999999999999", "@/x.cgi"},
                 Action::Run,
                 "@/x.cgi",
                 kLargest},
        LineCase{"plus_line_before_the_marker", {"+4", "--", "@/x.cgi"}, Action::Run, "@/x.cgi", 4},
        LineCase{"plus_line_after_the_marker_is_a_file", {"--", "+12"}, Action::Run, "+12", 0},
        LineCase{"plus_line_after_the_marker_is_a_second_file",
                 {"@/x.cgi", "--", "+12"},
                 Action::Error,
                 "",
                 0},
        LineCase{
            "file_colon_line_after_the_marker", {"--", "@/x.cgi:6"}, Action::Run, "@/x.cgi", 6},
        LineCase{"a_qt_value_is_no_line", {"-title", "+5", "@/x.cgi"}, Action::Run, "@/x.cgi", 0},
        LineCase{"a_line_without_a_file_shows_nothing", {"+5"}, Action::Run, "", 0},
        LineCase{"zero", {"+0", "@/x.cgi"}, Action::Error, "", 0},
        LineCase{"negative", {"+-3", "@/x.cgi"}, Action::Error, "", 0},
        LineCase{"letters", {"+abc", "@/x.cgi"}, Action::Error, "", 0},
        LineCase{"digits_then_letters", {"+12a", "@/x.cgi"}, Action::Error, "", 0},
        LineCase{"a_plus_alone", {"+", "@/x.cgi"}, Action::Error, "", 0},
        LineCase{"file_colon_zero", {"@/x.cgi:0"}, Action::Error, "", 0},
        // The whole argument is the file's name.
        LineCase{
            "a_real_name_with_a_colon_and_digits", {"@/log:2027"}, Action::Run, "@/log:2027", 0},
        LineCase{"both_names_exist", {"@/a:12"}, Action::Run, "@/a:12", 0},
        LineCase{"letters_after_the_colon", {"@/x.cgi:abc"}, Action::Run, "@/x.cgi:abc", 0},
        LineCase{"nothing_after_the_colon", {"@/x.cgi:"}, Action::Run, "@/x.cgi:", 0},
        LineCase{"neither_name_exists", {"@/missing.cgi:12"}, Action::Run, "@/missing.cgi:12", 0},
        LineCase{
            "a_plus_line_keeps_the_name_whole", {"+5", "@/x.cgi:3"}, Action::Run, "@/x.cgi:3", 5},
        // The last colon parts them; the name before it is taken by its bytes.
        LineCase{"the_last_colon", {"@/log:2027:8"}, Action::Run, "@/log:2027", 8},
        LineCase{"a_name_that_is_not_utf8", {"@/\xff.cgi:4"}, Action::Run, "@/\xff.cgi", 4}),
    [](const testing::TestParamInfo<LineCase>& row) { return std::string(row.param.name); });

// What is wrong is kept as data, and put into words (English here: no translation is loaded)
// only when asked for.
struct ErrorCase {
    const char* name;
    std::vector<const char*> arguments;
    Kind kind;
    // What the message names. Unknown options stand here without their dashes, as "bogus"; an
    // option with a wrong or missing value keeps them and loses its "=" and what follows, so
    // "--help=x" gives "--help".
    QStringList words;
    // Filled in for SeveralFiles, where it counts all the files given; the other rows expect 0.
    qsizetype fileCount;
    const char* text;
};

void PrintTo(const ErrorCase& row, std::ostream* out) {
    *out << row.name;
}

class ErrorCases : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorCases, KeepWhatIsWrongAndSayItInOneLine) {
    const ErrorCase& c = GetParam();
    const CommandLine line = ParseCommandLine(toList(c.arguments));
    EXPECT_EQ(line.action, Action::Error);
    EXPECT_EQ(line.error.kind, c.kind);
    // The data is checked apart from the sentence, so a failure tells whether the parsing or the
    // wording went wrong.
    EXPECT_EQ(line.error.words, c.words);
    EXPECT_EQ(line.error.fileCount, c.fileCount);
    EXPECT_EQ(errorOf(line), std::string(c.text));
}

// One unknown option and several have different sentences, so both have a row. "-v=" counts as a
// value given although nothing follows the sign.
INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorCases,
    testing::Values(
        ErrorCase{
            "unknown", {"--bogus"}, Kind::UnknownOptions, {"bogus"}, 0, "Unknown option 'bogus'."},
        ErrorCase{"several_unknown",
                  {"--bogus", "a.pl", "-y"},
                  Kind::UnknownOptions,
                  {"bogus", "y"},
                  0,
                  "Unknown options: bogus, y."},
        ErrorCase{"missing_value",
                  {"a.pl", "-style"},
                  Kind::MissingValue,
                  {"-style"},
                  0,
                  "Missing value after '-style'."},
        ErrorCase{"unexpected_value",
                  {"--help=x"},
                  Kind::UnexpectedValue,
                  {"--help"},
                  0,
                  "Unexpected value after '--help'."},
        // A value wrong is reported rather than unknown options, the last one given.
        ErrorCase{"unexpected_value_beside_unknown",
                  {"--bogus", "-reverse=1", "-v=", "-y"},
                  Kind::UnexpectedValue,
                  {"-v"},
                  0,
                  "Unexpected value after '-v'."},
        ErrorCase{"not_a_line",
                  {"+0", "a.pl"},
                  Kind::NotALine,
                  {"+0"},
                  0,
                  "Not a line number: +0 (lines count from 1)."},
        ErrorCase{"several_files",
                  {"a.pl", "b.pl", "c.pl"},
                  Kind::SeveralFiles,
                  {},
                  3,
                  "Only one FILE can be opened; 3 were given."},
        ErrorCase{"empty_name", {""}, Kind::EmptyFileName, {}, 0, "The FILE name is empty."}),
    [](const testing::TestParamInfo<ErrorCase>& row) { return std::string(row.param.name); });

// Qt's parser, given the options the program declares.
class QtParser {
public:
    QtParser() {
        // Makes "-style" one option called style. By default Qt would read it as the letters s, t,
        // y, l and e, and its errors could not be compared with the program's.
        m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        m_parser.addOption(
            QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
        m_parser.addOption(
            QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
        // The third argument, the value's name, is what makes Qt expect a value; the flags below
        // are declared without one, so "-reverse=1" is an error to Qt.
        for (const char* name : kQtValueOptionNames)
            m_parser.addOption(
                QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value")));
        for (const char* name : kQtFlagOptionNames)
            m_parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }
    // Its error for ARGUMENTS, or nothing when it accepts them.
    QString errorFor(const QByteArrayList& arguments) {
        // Qt's parser skips the first entry as the program's name. Without this one the first real
        // argument would go unexamined.
        QStringList texts{QStringLiteral("cgi-editor")};
        for (const QByteArray& argument : arguments)
            texts << QString::fromUtf8(argument);
        // parse() reports an error to its caller, whereas process() would print it and end the
        // test program. Every call starts afresh, so one parser can serve all the command lines.
        return m_parser.parse(texts) ? QString() : m_parser.errorText();
    }

private:
    QCommandLineParser m_parser;
};

// Which of Qt's errors the parser met is worked out, not read from its English text: every
// command line of up to three of these arguments gets the parser's own words, and only where the
// parser refuses it.
TEST(CommandLineErrors, NameQtsErrorsAsQtsParserDoes) {
    // The pieces are picked for how they act on their neighbours: "-title" and "-style" take
    // whatever follows, even "--", and lack a value at the end; "--" turns all that follows into
    // names. 16 pieces make 1 + 16 + 256 + 4096 = 4369 command lines, so each piece added here
    // costs a good deal.
    const std::vector<const char*> pieces = {
        "-h",     "--help=x", "-v=", "-reverse", "-reverse=1", "--sync=", "-style", "--style=f",
        "-title", "--bogus",  "-y",  "--=x",     "-",          "--",      "a.pl",   "+3"};
    QtParser qt;
    // Breadth first: each line, then each one piece longer.
    std::vector<std::vector<const char*>> lines = {{}};
    // Goes by index and reads the size anew each time because the list grows inside the loop,
    // which would invalidate iterators. It ends because lines of three pieces are not made longer.
    for (std::size_t shorter = 0; shorter < lines.size(); ++shorter) {
        if (lines[shorter].size() == 3)
            continue;
        for (const char* piece : pieces) {
            // A copy, not a reference: push_back may move the whole list to new memory.
            std::vector<const char*> longer = lines[shorter];
            longer.push_back(piece);
            lines.push_back(std::move(longer));
        }
    }
    for (const auto& arguments : lines) {
        const QByteArrayList list = toList(arguments);
        const QString qtError = qt.errorFor(list);
        const CommandLine line = ParseCommandLine(list);
        // Kinds that are the program's own rules and no error to Qt: "a.pl" given twice is
        // SeveralFiles here, while Qt's parser accepts any number of names.
        const bool ours = line.error.kind == Kind::None || line.error.kind == Kind::NotALine ||
                          line.error.kind == Kind::SeveralFiles ||
                          line.error.kind == Kind::EmptyFileName;
        // Where Qt refuses the line, its message must come out word for word, even if a rule of
        // the program is broken too: "a.pl a.pl --bogus" has to report the unknown option and not
        // the two files.
        if (qtError.isEmpty())
            EXPECT_TRUE(ours) << list.join(' ').toStdString() << ": " << errorOf(line);
        else
            EXPECT_EQ(errorOf(line), qtError.toStdString()) << list.join(' ').toStdString();
    }
}

TEST(CommandLineTexts, UsageNamesTheOptionsAndVersionTheProject) {
    const QString usage = app::UsageText();
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: cgi-editor [options] [FILE]\n")));
    // These need only appear somewhere in the text, so the wording around them can change without
    // touching the test; the first line, checked above, is fixed.
    for (const char* option : {"--help", "--version", "+LINE", "FILE:LINE", "-style"})
        EXPECT_TRUE(usage.contains(QString::fromLatin1(option))) << option;
    // The version is joined to the text by the compiler, so CGI_EDITOR_VERSION has to be defined
    // as a quoted string for the tests as well.
    EXPECT_EQ(app::VersionText(), QStringLiteral("cgi-editor " CGI_EDITOR_VERSION "\n"));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace app {
namespace {

// Turns the arguments after the program's name into one CommandLine value, in two passes over the
// same list. Qt's parser first decides whether the line is valid and what it asks for. Once the
// line is accepted as a Run, a second walk records where the FILE and Qt's own options stand,
// which the parser does not report. Both passes use the same two option tables, so they agree on
// which options take the next argument as their value.
const QString kProgram = QStringLiteral("cgi-editor");

// Options QGuiApplication and QApplication take out of the arguments themselves. They are
// declared here, hidden, only so that the parser does not call them unknown.
const char* const kQtValueOptions[] = {"platform",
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
// These take no value, so the argument after one stands for itself: in "-reverse a.cgi" the second
// is the FILE. Moving a name to the table above would turn a.cgi into that option's value.
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb",     "dograb",
                                      "sync",    "cmap",        "testability"};

QCommandLineOption hidden(QCommandLineOption option) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

template <std::size_t N> bool isOneOf(const QString& name, const char* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names),
                       [&name](const char* known) { return name == QLatin1String(known); });
}

// Which arguments are Qt's (options and their values) and which are FILEs, read the way the
// parser reads them once it has accepted the line. QApplication gets only the former: it would
// read its options anywhere, "--" or not, and a file named "-reverse" would turn the window round.
void placeArguments(const QStringList& arguments, CommandLine& result) {
    QList<qsizetype> files;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            // The "--" itself goes into neither list, and this loop uses up the rest: for "--
            // -reverse" the FILE is at 1 and Qt gets nothing.
            for (++i; i < arguments.size(); ++i)
                files << i;
            break;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            files << i;
            continue;
        }
        const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        // Without "=" the index is -1 and left() returns the whole word; "style=fusion" gives 5
        // and so "style".
        const QString name = word.left(equals);
        if (isOneOf(name, kQtValueOptions)) {
            // For "-style fusion a.cgi" this branch records 0 and 1 and leaves 2 to be the FILE;
            // in "-style=fusion" the value shares position 0, so the next argument is not taken.
            result.qtArguments << i;
            // A value given apart is the next argument, whatever it looks like.
            if (equals < 0 && i + 1 < arguments.size())
                result.qtArguments << ++i;
        } else if (isOneOf(name, kQtFlagOptions)) {
            result.qtArguments << i;
        }
    }
    // Positions count from the first argument after the program's name, so main adds 1 to reach
    // argv. The list holds one entry at most, because ParseCommandLine has already turned away
    // longer ones.
    result.fileIndex = files.value(0, -1);
}

} // namespace

// The first answer found is returned: a parse error wins over help, help over version, and both
// over a wrong FILE. For anything but a Run, main calls this again with the translations
// installed, so that the error text comes out in the user's language.
CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-style fusion"); read them as such, not as letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtValueOptions)
        parser.addOption(
            hidden(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value"))));
    for (const char* name : kQtFlagOptions)
        parser.addOption(hidden(QCommandLineOption(QString::fromLatin1(name))));

    CommandLine result;
    // The parser expects the program's name first.
    if (!parser.parse(QStringList{kProgram} + arguments)) {
        result.action = CommandLine::Action::Error;
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.action = CommandLine::Action::Error;
        result.error = QCoreApplication::translate("app::CommandLine",
                                                   "Only one FILE can be opened; %1 were given.")
                           .arg(files.size());
        return result;
    }
    // main takes an empty name to mean that no FILE was given, so an argument of "" has to be
    // stopped here or it would be passed over in silence.
    if (!files.isEmpty() && files.first().isEmpty()) {
        result.action = CommandLine::Action::Error;
        result.error = QCoreApplication::translate("app::CommandLine", "The FILE name is empty.");
        return result;
    }
    result.file = files.value(0);
    // This must wait until the line is accepted: the walk reports no errors and would skip an
    // unknown option without a word.
    placeArguments(arguments, result);
    result.styleGiven = parser.isSet(QStringLiteral("style"));
    result.platformGiven = parser.isSet(QStringLiteral("platform"));
    return result;
}

QString UsageText() {
    return QCoreApplication::translate(
               "app::CommandLine",
               "Usage: %1 [options] [FILE]\n"
               "Edit Perl CGI scripts; FILE, when given, is opened at start.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Show this help and exit.\n"
               "  -v, --version  Show the version and exit.\n"
               "  -style NAME    Use the Qt widget style NAME instead of the classic one.\n"
               "\n"
               "Qt's other options (-platform, -display, ...) are accepted too.\n")
        .arg(kProgram);
}

QString VersionText() {
    // CGI_EDITOR_VERSION has to be a string literal, since QStringLiteral builds its text at
    // compile time.
    return kProgram + QLatin1Char(' ') + QStringLiteral(CGI_EDITOR_VERSION) + QLatin1Char('\n');
}

} // namespace app

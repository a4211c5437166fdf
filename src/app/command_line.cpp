// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <utility>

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
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb",     "dograb",
                                      "sync",    "cmap",        "testability"};
// The program's own options; they take no value.
const char* const kOwnOptions[] = {"h", "help", "v", "version"};

// Qt's parser's errors, as it words them (QCommandLineParser::tr): translated in this context,
// they come out of Qt's own translations exactly as the parser would give them. Held here rather
// than written into the calls, so that gathering the program's texts leaves them to Qt.
const char* const kQtParserContext = "QCommandLineParser";
const char* const kUnknownOption = "Unknown option '%1'.";
const char* const kUnknownOptions = "Unknown options: %1.";
const char* const kMissingValue = "Missing value after '%1'.";
const char* const kUnexpectedValue = "Unexpected value after '%1'.";

using Kind = CommandLineError::Kind;

QCommandLineOption hidden(QCommandLineOption option) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

template <std::size_t N> bool isOneOf(const QString& name, const char* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names),
                       [&name](const char* known) { return name == QLatin1String(known); });
}

// An argument that is no option: a FILE, or before "--" a "+LINE".
struct Positional {
    qsizetype index;
    bool afterMarker;
};

// Where each argument stands, read the way the parser reads them.
struct ArgumentPlaces {
    QList<Positional> positionals;
    // Qt's options and their values.
    QList<qsizetype> qtArguments;
    // The last known option given a value it takes none of, or given last without the value it
    // needs: the parser reports it rather than any unknown option.
    CommandLineError valueError;
};

// Which arguments are Qt's (options and their values) and which are positional. QApplication
// gets only Qt's: it would read its options anywhere, "--" or not, and a file named "-reverse"
// would turn the window round.
ArgumentPlaces placeArguments(const QStringList& arguments) {
    ArgumentPlaces places;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            for (++i; i < arguments.size(); ++i)
                places.positionals << Positional{i, true};
            break;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            places.positionals << Positional{i, false};
            continue;
        }
        const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        const QString name = word.left(equals);
        if (isOneOf(name, kQtValueOptions)) {
            places.qtArguments << i;
            if (equals >= 0)
                continue;
            // A value given apart is the next argument, whatever it looks like.
            if (i + 1 < arguments.size())
                places.qtArguments << ++i;
            else
                places.valueError = {Kind::MissingValue, {argument}, 0};
            continue;
        }
        const bool qtFlag = isOneOf(name, kQtFlagOptions);
        if (qtFlag)
            places.qtArguments << i;
        if ((qtFlag || isOneOf(name, kOwnOptions)) && equals >= 0)
            places.valueError = {
                Kind::UnexpectedValue, {argument.left(argument.indexOf(QLatin1Char('=')))}, 0};
    }
    return places;
}

// Which error the parser met, from what it keeps and where the arguments stand; a value wrong
// outweighs unknown options, as in the parser's own text.
CommandLineError parserError(const QCommandLineParser& parser, const ArgumentPlaces& places) {
    if (places.valueError.kind != Kind::None)
        return places.valueError;
    if (!parser.unknownOptionNames().isEmpty())
        return {Kind::UnknownOptions, parser.unknownOptionNames(), 0};
    // An error of a later Qt's that this program does not know: its text as the parser gave it,
    // with no translation loaded yet.
    return {Kind::OtherParserError, {parser.errorText()}, 0};
}

// LINE when it is all digits (0 included), else nothing. A number too large to count is kept as
// the largest: it is past the end of any text, and the caret goes to the last line anyway.
std::optional<qsizetype> digitsValue(QByteArrayView digits) {
    if (digits.isEmpty())
        return std::nullopt;
    constexpr qsizetype kLargest = std::numeric_limits<qsizetype>::max();
    qsizetype value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        const int next = digit - '0';
        value = value > (kLargest - next) / 10 ? kLargest : value * 10 + next;
    }
    return value;
}

bool exists(const QByteArray& name) {
    struct stat info {};
    return ::stat(name.constData(), &info) == 0;
}

// A FILE:LINE whose LINE is all digits, whose FILE exists and whose whole name does not: the
// position of its colon, or -1 when the whole argument is the file's name.
qsizetype lineColon(const QByteArray& argument) {
    const qsizetype colon = argument.lastIndexOf(':');
    if (colon <= 0 || !digitsValue(QByteArrayView(argument).sliced(colon + 1)))
        return -1;
    return !exists(argument) && exists(argument.left(colon)) ? colon : -1;
}

CommandLine usageError(const CommandLineError& error) {
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.error = error;
    return result;
}

CommandLineError notALine(const QString& argument) {
    return {Kind::NotALine, {argument}, 0};
}

// FILE from its argument (`text` as decoded), with the line a FILE:LINE names unless "+LINE" gave
// one already; what is wrong with it, if anything.
CommandLineError takeFile(const QByteArray& argument, const QString& text, CommandLine& result) {
    if (argument.isEmpty())
        return {Kind::EmptyFileName, {}, 0};
    result.fileBytes = argument;
    const qsizetype colon = result.line > 0 ? -1 : lineColon(argument);
    if (colon >= 0) {
        result.line = *digitsValue(QByteArrayView(argument).sliced(colon + 1));
        if (result.line == 0)
            return notALine(text);
        result.fileBytes.truncate(colon);
    }
    return {};
}

QString qtParserText(const char* text) {
    return QCoreApplication::translate(kQtParserContext, text);
}

} // namespace

CommandLine ParseCommandLine(const QByteArrayList& arguments) {
    QStringList texts;
    for (const QByteArray& argument : arguments)
        texts << QFile::decodeName(argument);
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
    const bool parsed = parser.parse(QStringList{kProgram} + texts);
    ArgumentPlaces places = placeArguments(texts);
    if (!parsed)
        return usageError(parserError(parser, places));
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        return result;
    }
    QList<qsizetype> files;
    result.qtArguments = std::move(places.qtArguments);
    for (const Positional& positional : places.positionals) {
        const QByteArray& argument = arguments[positional.index];
        if (positional.afterMarker || !argument.startsWith('+')) {
            files << positional.index;
            continue;
        }
        // "+LINE", the last one given winning.
        const std::optional<qsizetype> line = digitsValue(QByteArrayView(argument).sliced(1));
        if (!line || *line == 0)
            return usageError(notALine(texts[positional.index]));
        result.line = *line;
    }
    if (files.size() > 1)
        return usageError({Kind::SeveralFiles, {}, files.size()});
    if (files.isEmpty()) {
        result.line = 0; // no FILE to put the caret in
    } else {
        result.fileIndex = files.first();
        const CommandLineError error =
            takeFile(arguments[result.fileIndex], texts[result.fileIndex], result);
        if (error.kind != Kind::None)
            return usageError(error);
    }
    result.styleGiven = parser.isSet(QStringLiteral("style"));
    result.platformGiven = parser.isSet(QStringLiteral("platform"));
    return result;
}

QString ErrorText(const CommandLineError& error) {
    const QString word = error.words.value(0);
    switch (error.kind) {
    case Kind::None:
        return {};
    case Kind::UnknownOptions:
        return error.words.size() == 1
                   ? qtParserText(kUnknownOption).arg(word)
                   : qtParserText(kUnknownOptions).arg(error.words.join(QStringLiteral(", ")));
    case Kind::MissingValue:
        return qtParserText(kMissingValue).arg(word);
    case Kind::UnexpectedValue:
        return qtParserText(kUnexpectedValue).arg(word);
    case Kind::OtherParserError:
        return word;
    case Kind::NotALine:
        return QCoreApplication::translate("app::CommandLine",
                                           "Not a line number: %1 (lines count from 1).")
            .arg(word);
    case Kind::SeveralFiles:
        return QCoreApplication::translate("app::CommandLine",
                                           "Only one FILE can be opened; %1 were given.")
            .arg(error.fileCount);
    case Kind::EmptyFileName:
        return QCoreApplication::translate("app::CommandLine", "The FILE name is empty.");
    }
    return {};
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
               "  +LINE          Open FILE with the caret at the start of line LINE.\n"
               "  -style NAME    Use the Qt widget style NAME instead of the classic one.\n"
               "\n"
               "FILE:LINE does as +LINE when FILE exists and no file is named FILE:LINE.\n"
               "Qt's other options (-platform, -display, ...) are accepted too.\n")
        .arg(kProgram);
}

QString VersionText() {
    // CGI_EDITOR_VERSION has to be a string literal, since QStringLiteral builds its text at
    // compile time.
    return kProgram + QLatin1Char(' ') + QStringLiteral(CGI_EDITOR_VERSION) + QLatin1Char('\n');
}

} // namespace app

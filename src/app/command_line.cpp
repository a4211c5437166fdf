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

namespace app {
namespace {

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

// Which arguments are Qt's (options and their values) and which are positional, read the way the
// parser reads them once it has accepted the line. QApplication gets only Qt's: it would read
// its options anywhere, "--" or not, and a file named "-reverse" would turn the window round.
QList<Positional> placeArguments(const QStringList& arguments, CommandLine& result) {
    QList<Positional> positionals;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            for (++i; i < arguments.size(); ++i)
                positionals << Positional{i, true};
            break;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            positionals << Positional{i, false};
            continue;
        }
        const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        const QString name = word.left(equals);
        if (isOneOf(name, kQtValueOptions)) {
            result.qtArguments << i;
            // A value given apart is the next argument, whatever it looks like.
            if (equals < 0 && i + 1 < arguments.size())
                result.qtArguments << ++i;
        } else if (isOneOf(name, kQtFlagOptions)) {
            result.qtArguments << i;
        }
    }
    return positionals;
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

CommandLine usageError(const QString& error) {
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.error = error;
    return result;
}

QString notALine(const QString& argument) {
    return QCoreApplication::translate("app::CommandLine",
                                       "Not a line number: %1 (lines count from 1).")
        .arg(argument);
}

// FILE from its argument (`text` as decoded), with the line a FILE:LINE names unless "+LINE" gave
// one already; what is wrong with it, or nothing.
QString takeFile(const QByteArray& argument, const QString& text, CommandLine& result) {
    if (argument.isEmpty())
        return QCoreApplication::translate("app::CommandLine", "The FILE name is empty.");
    result.fileBytes = argument;
    const qsizetype colon = result.line > 0 ? -1 : lineColon(argument);
    if (colon >= 0) {
        result.line = *digitsValue(QByteArrayView(argument).sliced(colon + 1));
        if (result.line == 0)
            return notALine(text);
        result.fileBytes.truncate(colon);
    }
    result.file = QFile::decodeName(result.fileBytes);
    return {};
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
    if (!parser.parse(QStringList{kProgram} + texts))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        return result;
    }
    QList<qsizetype> files;
    for (const Positional& positional : placeArguments(texts, result)) {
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
        return usageError(QCoreApplication::translate("app::CommandLine",
                                                      "Only one FILE can be opened; %1 were given.")
                              .arg(files.size()));
    if (files.isEmpty()) {
        result.line = 0; // no FILE to put the caret in
    } else {
        result.fileIndex = files.first();
        const QString error =
            takeFile(arguments[result.fileIndex], texts[result.fileIndex], result);
        if (!error.isEmpty())
            return usageError(error);
    }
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
               "  +LINE          Open FILE with the caret at the start of line LINE.\n"
               "  -style NAME    Use the Qt widget style NAME instead of the classic one.\n"
               "\n"
               "FILE:LINE does as +LINE when FILE exists and no file is named FILE:LINE.\n"
               "Qt's other options (-platform, -display, ...) are accepted too.\n")
        .arg(kProgram);
}

QString VersionText() {
    return kProgram + QLatin1Char(' ') + QStringLiteral(CGI_EDITOR_VERSION) + QLatin1Char('\n');
}

} // namespace app

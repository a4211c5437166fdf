// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

namespace app {

// What is wrong with a command line, as data: it is put into words only when printed
// (ErrorText), in the user's language, whose translations load only once an application object
// exists; the parsing needs none.
struct CommandLineError {
    enum class Kind {
        None,
        // Qt's parser's own: options it does not know (all their names, in order); an option
        // that takes a value given last without one; one that takes none given one ("-reverse=x").
        UnknownOptions,
        MissingValue,
        UnexpectedValue,
        // One of a later Qt's that this program does not name: its text, as the parser gave it.
        OtherParserError,
        // The program's: a +LINE or FILE:LINE whose LINE is no line; more than one FILE; an empty
        // FILE name.
        NotALine,
        SeveralFiles,
        EmptyFileName,
    };
    Kind kind = Kind::None;
    // The unknown options' names; the option as given, without any "=VALUE"; the argument that
    // names no line; the parser's text.
    QStringList words;
    // How many FILEs were given.
    qsizetype fileCount = 0;
};

// What the command line asks for. Qt's own options (-style, -platform, -display, ...) before
// "--" are let through for QApplication and only noted, so that the classic look can give way to
// a style the user chose; after "--" every argument is a FILE, whatever it looks like.
//
// The line to open FILE at comes as "+LINE" before "--", or as "FILE:LINE" when LINE is all
// digits, FILE exists and no file has the whole name (a name with a colon stays a name).
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // The script to open, as the bytes the system gave (relative names are taken from the current
    // folder later): Qt's strings cannot carry every name exactly.
    QByteArray fileBytes;
    // Where FILE stands among the arguments (-1: none).
    qsizetype fileIndex = -1;
    // The line, counted from 1, to put the caret at once FILE is open; 0 when none was asked for.
    qsizetype line = 0;
    // The positions of the Qt options and their values, in order: all that QApplication may read.
    QList<qsizetype> qtArguments;
    // For Error: what is wrong.
    CommandLineError error;
    bool styleGiven = false;
    // -platform was given: the user chose the window system.
    bool platformGiven = false;
};

// Parses the arguments after the program's name, the bytes the system gave. Needs no application
// object, so --help and --version work where no display is. Looks only at whether the files a
// FILE:LINE may name exist.
CommandLine ParseCommandLine(const QByteArrayList& arguments);

// One line saying what is wrong, in the user's language: Qt's parser's errors in Qt's own words
// and translations, exactly as the parser puts them.
QString ErrorText(const CommandLineError& error);
// "Usage: ..." with the options; printed by --help and after an error.
QString UsageText();
// "cgi-editor VERSION".
QString VersionText();

} // namespace app

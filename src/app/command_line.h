// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the command line asks for. Qt's own options (-style, -platform, -display, ...) before
// "--" are let through for QApplication and only noted, so that the classic look can give way to
// a style the user chose; after "--" every argument is a FILE, whatever it looks like.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // The script to open, as given (relative names are taken from the current folder later).
    QString file;
    // Where FILE stands among the arguments (-1: none), so that its bytes can be taken as given.
    qsizetype fileIndex = -1;
    // The positions of the Qt options and their values, in order: all that QApplication may read.
    QList<qsizetype> qtArguments;
    // For Error: one line saying what is wrong.
    QString error;
    bool styleGiven = false;
    // -platform was given: the user chose the window system.
    bool platformGiven = false;
};

// Parses the arguments after the program's name. Needs no application object, so --help and
// --version work where no display is.
CommandLine ParseCommandLine(const QStringList& arguments);

// "Usage: ..." with the options; printed by --help and after an error.
QString UsageText();
// "cgi-editor VERSION".
QString VersionText();

} // namespace app

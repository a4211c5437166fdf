// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/leftover_backups.h"

#include "platform/files/file_errors.h"
#include "platform/files/files.h"
#include "platform/shell/show_message.h"

#include <QCoreApplication>
#include <QStringList>

namespace platform {
namespace {

// Tells the user about backups found for a file: TellLeftoverBackups fetches the list, stays
// silent when it is empty, and otherwise shows the text built here, worded for one backup or for
// several.
QString LeftoverBackupsMessage(const QString& fileName, const QStringList& backups) {
    const QString name = file_errors::ShownName(fileName);
    if (backups.size() == 1) {
        // Both names go in through a single arg call, so a "%2" inside a file name is not taken
        // for a placeholder.
        return QCoreApplication::translate(
                   "platform::LeftoverBackups",
                   "A backup left by an interrupted save of %1 exists: %2. It holds the file's "
                   "bytes from before that save; copy it over the file to get them back, or "
                   "delete it.")
            .arg(name, file_errors::ShownName(backups.front()));
    }
    // One name a line: a shown name never holds a line break of its own.
    QString names;
    // The last name gets its line break too, so the sentence right after %2 starts on a line of
    // its own.
    for (const QString& backup : backups)
        names += file_errors::ShownName(backup) + QLatin1Char('\n');
    return QCoreApplication::translate(
               "platform::LeftoverBackups",
               "Backups left by interrupted saves of %1 exist:\n%2Each holds the file's bytes from "
               "before its save; copy the one you want over the file to get them back, or delete "
               "them.")
        .arg(name, names);
}

} // namespace

void TellLeftoverBackups(const QString& fileName) {
    const QStringList backups = LeftoverBackups(fileName);
    if (!backups.isEmpty())
        ShowMessage(LeftoverBackupsMessage(fileName, backups));
}

} // namespace platform

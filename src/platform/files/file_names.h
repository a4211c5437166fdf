// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform::file_names {

// The name Qt carries for a file name given as bytes (Qt reads and writes file names as UTF-8).
// Throws EFOpenError("Cannot open file " + the bytes, escaped) when Qt would carry them back as
// other bytes (they are not UTF-8): another file must never be opened in their place.
QString OpenableName(QByteArrayView name);

// The process's current folder by its full name, or an empty string when it has none that Qt
// can carry: longer than the system takes in one name, or not carried exactly.
QString CurrentFolderName();

// The one rule for a file the user has just named, by any route (a file dialog, the command
// line, a drop): its folder becomes the current one, so that names typed later start from the
// folder the user last worked in. The folder of `name` (a relative one taken from the current
// folder) is found by the file system: links and ".." are taken by the kernel, never by the
// letters. Returns the file's name from then on: the folder's full name and the last part of
// `name`, or that last part alone when CurrentFolderName() has none for the folder. When the
// folder cannot be entered (missing, not a folder, no right), returns `name` as given and leaves
// the current folder as it is.
QString EnterFolderOf(const QString& name);

// A file the user named as bytes (on the command line, by a drop) made ready to open: the name
// Qt carries for it (OpenableName, which throws for bytes Qt cannot carry back), its folder
// entered by EnterFolderOf. Returns the name to open it by from then on.
QString EnterFolderToOpen(QByteArrayView name);

} // namespace platform::file_names

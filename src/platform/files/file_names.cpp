// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_names.h"

#include "platform/files/file_errors.h"
#include "platform/files/file_io.h"

#include <QFile>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace platform::file_names {

QString OpenableName(QByteArrayView name) {
    QString carried = QFile::decodeName(name.toByteArray());
    if (QFile::encodeName(carried) != name)
        file_errors::ThrowCannotOpenBytes(name);
    return carried;
}

QString CurrentFolderName() {
    // Qt's own answer is an empty string, or "/" once made a folder of, when the name is long.
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr)
        return {};
    const QByteArray bytes(buffer);
    const QString name = QFile::decodeName(bytes);
    return QFile::encodeName(name) == bytes ? name : QString();
}

QString EnterFolderOf(const QString& name) {
    const std::optional<QByteArray> bytes = files::SystemName(name);
    if (!bytes)
        return name;
    // The folder the kernel finds for the name, entered through what it found, never by a name
    // rebuilt from text: a name longer than the system takes could not be entered again.
    const files::FileDescriptor folder(
        ::open(files::FolderOf(*bytes).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen() || ::fchdir(folder.Get()) != 0)
        return name;
    const QString last = QFile::decodeName(files::LastComponentOf(*bytes));
    const QString folderName = CurrentFolderName();
    if (folderName.isEmpty())
        return last;
    return folderName.endsWith(QLatin1Char('/')) ? folderName + last
                                                 : folderName + QLatin1Char('/') + last;
}

QString EnterFolderToOpen(QByteArrayView name) {
    return EnterFolderOf(OpenableName(name));
}

} // namespace platform::file_names

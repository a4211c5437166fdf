// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/capacity.h"
#include "platform/files/file_errors.h"
#include "platform/files/file_io.h"
#include "platform/files/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

OpenedScript OpenScriptFile(const QString& path, qint64 capacity) {
    const std::optional<QByteArray> name = files::SystemName(path);
    if (!name) {
        file_errors::ThrowCannotOpen(path);
    }
    // Look before opening: opening a device can have effects of its own (a tape rewinds).
    struct stat info {};
    if (::stat(name->constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        file_errors::ThrowCannotOpen(path);
    }
    // O_NONBLOCK: should the name be swapped for a FIFO meanwhile, opening it still returns at
    // once, and the check on the opened file below refuses it.
    OpenedScript script;
    script.file =
        files::FileDescriptor(::open(name->constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    script.name = *name;
    if (!script.file.IsOpen() || ::fstat(script.file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        file_errors::ThrowCannotOpen(path);
    }
    if (!editing::FitsIn(info.st_size, capacity)) {
        file_errors::ThrowTooLarge();
    }
    script.size = info.st_size;
    script.opened = files::FileVersion::Of(info);
    return script;
}

bool ScriptChangedSinceOpened(const OpenedScript& script) {
    // A writer moves the size or the modification time, and any change moves the change time,
    // which no one can set back. A write in the same tick of the file system's clock as the
    // change before it leaves the times as they were: that one is seen only by the size.
    struct stat now {};
    if (::fstat(script.file.Get(), &now) != 0 || !(files::FileVersion::Of(now) == script.opened)) {
        return true;
    }
    struct stat named {};
    return ::stat(script.name.constData(), &named) != 0 || named.st_dev != now.st_dev ||
           named.st_ino != now.st_ino;
}

void ReopenScript(OpenedScript& script, const QString& path, qint64 capacity) {
    const int readings = script.readings;
    if (readings >= kScriptReadings) {
        file_errors::ThrowCannotOpen(path);
    }
    script = OpenScriptFile(path, capacity);
    script.readings = readings + 1;
}

std::size_t ReadScriptPiece(const OpenedScript& script, const QString& path, char* buffer,
                            std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(script.file.Get(), buffer, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            file_errors::ThrowCannotOpen(path);
        }
    }
}

} // namespace platform

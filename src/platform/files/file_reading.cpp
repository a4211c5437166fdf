// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_errors.h"
#include "platform/files/file_io.h"
#include "platform/files/files.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

OpenedScript OpenScriptFile(const QString& path, qint64 limit) {
    const std::optional<QByteArray> name = file_io::SystemName(path);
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
    OpenedScript script{
        file_io::FileDescriptor(::open(name->constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), 0};
    if (!script.file.IsOpen() || ::fstat(script.file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        file_errors::ThrowCannotOpen(path);
    }
    if (info.st_size > limit) {
        file_errors::ThrowTooLarge();
    }
    script.size = info.st_size;
    return script;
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

QByteArray ReadScriptFile(const QString& path, qint64 limit) {
    const OpenedScript script = OpenScriptFile(path, limit);
    // Read to the real end, which may lie before or after the size just seen; one byte past the
    // limit is enough to know the file is too large.
    const qint64 readLimit = limit < std::numeric_limits<qint64>::max() ? limit + 1 : limit;
    std::optional<QByteArray> bytes = file_io::ReadToEnd(script.file.Get(), script.size, readLimit);
    if (!bytes) {
        file_errors::ThrowCannotOpen(path);
    }
    if (bytes->size() > limit) {
        file_errors::ThrowTooLarge();
    }
    return std::move(*bytes);
}

} // namespace platform

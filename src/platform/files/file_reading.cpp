// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_errors.h"
#include "platform/files/file_io.h"
#include "platform/files/files.h"

#include <fcntl.h>
#include <limits>
#include <sys/stat.h>

namespace platform {

QByteArray ReadScriptFile(const QString& path, qint64 limit) {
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
    const file_io::FileDescriptor file(
        ::open(name->constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        file_errors::ThrowCannotOpen(path);
    }
    if (info.st_size > limit) {
        file_errors::ThrowTooLarge();
    }
    // Read to the real end, which may lie before or after the size just seen; one byte past the
    // limit is enough to know the file is too large.
    const qint64 readLimit = limit < std::numeric_limits<qint64>::max() ? limit + 1 : limit;
    std::optional<QByteArray> bytes = file_io::ReadToEnd(file.Get(), info.st_size, readLimit);
    if (!bytes) {
        file_errors::ThrowCannotOpen(path);
    }
    if (bytes->size() > limit) {
        file_errors::ThrowTooLarge();
    }
    return std::move(*bytes);
}

} // namespace platform

#include "platform/files/file_in_place.h"

#include "platform/files/file_errors.h"
#include "platform/files/file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::file_in_place {

namespace {

// Reserves the blocks a longer text needs without changing the file's size, so a full disk is
// found before anything is overwritten. File systems that cannot reserve are written unreserved:
// the old bytes held back still protect the file there.
bool ReserveSpace(int fd, qsizetype oldSize, qsizetype newSize) {
    if (newSize <= oldSize) {
        return true;
    }
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize) == 0) {
        return true;
    }
    return errno == EOPNOTSUPP || errno == ENOSYS;
}

bool WriteWhole(int fd, QByteArrayView bytes) {
    return file_io::WriteAllAt(fd, bytes, 0) && ::ftruncate(fd, bytes.size()) == 0 &&
           ::fsync(fd) == 0;
}

} // namespace

void RewriteInPlace(const QString& path, const QByteArray& name, QByteArrayView bytes) {
    // O_NONBLOCK and the check below: the name may have been swapped for a FIFO meanwhile.
    const file_io::FileDescriptor file(
        ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat before {};
    if (!file.IsOpen() || ::fstat(file.Get(), &before) != 0 || !S_ISREG(before.st_mode)) {
        file_errors::ThrowCannotCreate(path);
    }
    const std::optional<QByteArray> old =
        file_io::ReadToEnd(file.Get(), before.st_size, std::numeric_limits<qint64>::max());
    if (!old) {
        file_errors::ThrowCannotCreate(path);
    }
    if (!ReserveSpace(file.Get(), old->size(), bytes.size())) {
        file_errors::ThrowWriteError();
    }
    if (!WriteWhole(file.Get(), bytes)) {
        WriteWhole(file.Get(), *old); // best effort: the space the old bytes used is still there
        file_errors::ThrowWriteError();
    }
    // Writing clears the set-uid and set-gid bits for anyone but root; the owner may set them
    // back, anyone else has to leave them as the system made them.
    struct stat after {};
    if (::fstat(file.Get(), &after) == 0 && after.st_mode != before.st_mode) {
        ::fchmod(file.Get(), before.st_mode & 07777);
    }
}

} // namespace platform::file_in_place

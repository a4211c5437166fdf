// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_in_place.h"

#include "platform/files/file_backup.h"
#include "platform/files/file_errors.h"
#include "platform/files/file_io.h"
#include "platform/files/file_save_progress.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

// Reserves the blocks a longer text needs past the file's end without changing its size, so a
// full disk is found before anything is overwritten. Only past the end: blocks reserved in a
// sparse file's holes would read as data, and its backup would lose the holes. File systems that
// cannot reserve are written unreserved: the backup still protects the file there.
bool ReserveSpace(int fd, qsizetype oldSize, qsizetype newSize) {
    if (newSize <= oldSize) {
        return true;
    }
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, oldSize, newSize - oldSize) == 0) {
        return true;
    }
    return errno == EOPNOTSUPP || errno == ENOSYS;
}

// Undoes what a failed save did to a file whose bytes are the old ones again: the blocks reserved
// past its end go (a truncation drops them, even to the same size) and its modification time
// comes back, so the file is exactly as it was. Only its owner (or root) may set the time; for
// anyone else the system keeps the time of the failed write.
void LeaveAsBefore(int fd, const struct stat& before) {
    const int error = errno; // the failure's own reason
    const struct timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    if (::ftruncate(fd, before.st_size) != 0) {
        // The blocks stay reserved, the bytes are right; the save's failure is reported anyway.
    }
    ::futimens(fd, times);
    errno = error;
}

bool WriteWhole(int fd, QByteArrayView bytes, TSaveProgress* progress) {
    return WriteInPieces(fd, bytes, progress, false) == PieceWrite::Written &&
           ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0;
}

} // namespace

void RewriteInPlace(const QString& path, const QByteArray& name, QByteArrayView bytes,
                    TSaveProgress* progress) {
    // O_NONBLOCK and the check below: the name may have been swapped for a FIFO meanwhile.
    const FileDescriptor file(
        ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat before {};
    if (!file.IsOpen() || ::fstat(file.Get(), &before) != 0 || !S_ISREG(before.st_mode)) {
        file_errors::ThrowCannotCreate(path);
    }
    if (!ReserveSpace(file.Get(), before.st_size, bytes.size())) {
        LeaveAsBefore(file.Get(), before);
        file_errors::ThrowWriteError();
    }
    // Nothing may change before a whole copy of the old bytes is safe on disk.
    std::optional<Backup> backup = Backup::Take(file.Get(), name);
    if (!backup) {
        LeaveAsBefore(file.Get(), before);
        file_errors::ThrowWriteError();
    }
    if (!WriteWhole(file.Get(), bytes, progress)) {
        // Should the old bytes not go back, the backup stays where it is: their last copy.
        if (backup->RestoreInto(file.Get())) {
            LeaveAsBefore(file.Get(), before);
            backup->Discard();
        }
        file_errors::ThrowWriteError();
    }
    backup->Discard();
    // Writing clears the set-uid and set-gid bits for anyone but root; the owner may set them
    // back, anyone else has to leave them as the system made them.
    struct stat after {};
    if (::fstat(file.Get(), &after) == 0 && after.st_mode != before.st_mode) {
        ::fchmod(file.Get(), before.st_mode & 07777);
    }
}

} // namespace platform::files

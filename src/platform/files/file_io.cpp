// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_io.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform::files {

// The result of this close is lost, so a caller that must know of a failed one calls Close()
// first; closing again here then does nothing.
FileDescriptor::~FileDescriptor() {
    Close();
}

// The source is left at -1, or both destructors would close the same descriptor.
FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : m_fd(other.m_fd) {
    other.m_fd = -1;
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this check a move onto itself would close the descriptor and end up holding -1.
    if (this != &other) {
        Close();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

bool FileDescriptor::Close() {
    if (m_fd < 0) {
        return true;
    }
    // Linux releases the descriptor even when close() fails, so it is never retried.
    const int result = ::close(m_fd);
    // Cleared even after a failure: the system may give the number to another file, which a second
    // close would hit.
    m_fd = -1;
    return result == 0 || errno == EINTR;
}

FileVersion FileVersion::Of(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

bool FileVersion::operator==(const FileVersion& other) const {
    auto same = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return device == other.device && inode == other.inode && size == other.size &&
           same(modified, other.modified) && same(changed, other.changed);
}

std::optional<QByteArray> SystemName(const QString& path) {
    QByteArray name = QFile::encodeName(path);
    if (name.contains('\0')) {
        return std::nullopt;
    }
    // An empty path yields an empty name, not nothing, so callers that need a real name check for
    // that too.
    return name;
}

QByteArray FolderOf(const QByteArray& name) {
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0) {
        return ".";
    }
    // Cutting "/x" at its slash would leave an empty name instead of the root.
    if (slash == 0) {
        return "/";
    }
    return name.left(slash);
}

QByteArray LastComponentOf(const QByteArray& name) {
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole name; "a/" gives an empty
    // one.
    return name.mid(name.lastIndexOf('/') + 1);
}

std::optional<QByteArray>
CreateUnderFreshName(const std::function<QByteArray(int attempt)>& nameFor,
                     const std::function<bool(const QByteArray& name)>& create) {
    for (int attempt = 0; attempt < kFreshNameAttempts; ++attempt) {
        QByteArray name = nameFor(attempt);
        if (create(name)) {
            return name;
        }
        // Relies on `create` leaving errno as its failing call set it.
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    errno = EEXIST;
    return std::nullopt;
}

bool WriteAllAt(int fd, QByteArrayView bytes, off_t offset) {
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, next, static_cast<std::size_t>(left), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // No progress and no error: trying again could loop forever, and errno must be set by
        // hand.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        // If 4 of 10 bytes went out at offset 0, the next round writes 6 from offset 4.
        next += written;
        left -= written;
        offset += written;
    }
    return true;
}

void SyncFolder(const QByteArray& folder) {
    FileDescriptor handle(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen()) {
        ::fsync(handle.Get());
    }
}

} // namespace platform::files

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_io.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace platform::file_io {

FileDescriptor::~FileDescriptor() {
    Close();
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : m_fd(other.m_fd) {
    other.m_fd = -1;
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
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
    return name;
}

QByteArray FolderOf(const QByteArray& name) {
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return name.left(slash);
}

QByteArray LastComponentOf(const QByteArray& name) {
    return name.mid(name.lastIndexOf('/') + 1);
}

std::optional<QByteArray> ReadToEnd(int fd, qint64 expectedSize, qint64 maxBytes) {
    constexpr qint64 kMinimumGrowth = 64 * 1024;
    const qint64 ceiling = std::min<qint64>(maxBytes, std::numeric_limits<qsizetype>::max() - 1);
    // One spare byte beyond the expected size tells a file that grew from one that did not.
    const qint64 firstSize =
        expectedSize < ceiling ? std::max<qint64>(expectedSize, 0) + 1 : ceiling;
    QByteArray buffer(static_cast<qsizetype>(firstSize), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == buffer.size()) {
            if (filled >= ceiling) {
                break;
            }
            const qint64 grown = std::min<qint64>(
                ceiling, std::max<qint64>(qint64{filled} * 2, qint64{filled} + kMinimumGrowth));
            buffer.resize(static_cast<qsizetype>(grown));
        }
        const ssize_t got =
            ::read(fd, buffer.data() + filled, static_cast<std::size_t>(buffer.size() - filled));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    buffer.truncate(filled);
    return buffer;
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
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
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

} // namespace platform::file_io

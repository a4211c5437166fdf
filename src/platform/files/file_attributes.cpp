// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_attributes.h"

#include <QList>
#include <cerrno>
#include <optional>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr mode_t kModeBits = 07777;

// Runs a list or get call of the xattr family, growing the buffer while the value grows between
// asking for its size and fetching it. Nothing on failure; an empty list where the file system
// has no extended attributes.
template <typename Call> std::optional<QByteArray> FetchGrowing(Call call) {
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) {
            if (errno == ENOTSUP) {
                return QByteArray();
            }
            return std::nullopt;
        }
        QByteArray buffer(size, Qt::Uninitialized);
        const ssize_t got = call(buffer.data(), static_cast<std::size_t>(buffer.size()));
        if (got >= 0 && got <= buffer.size()) {
            buffer.truncate(got);
            return buffer;
        }
        if (got < 0 && errno != ERANGE) {
            return std::nullopt;
        }
    }
}

// The names in a list as the xattr calls return it: each ends with a NUL.
QList<QByteArray> SplitNames(const QByteArray& list) {
    QList<QByteArray> names = list.split('\0');
    names.removeAll(QByteArray());
    return names;
}

bool CopyExtendedAttributes(int fd, const QByteArray& originalName) {
    const char* original = originalName.constData();
    const std::optional<QByteArray> wanted =
        FetchGrowing([original](char* buffer, std::size_t size) {
            return ::llistxattr(original, buffer, size);
        });
    const std::optional<QByteArray> present = FetchGrowing(
        [fd](char* buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); });
    if (!wanted || !present) {
        return false;
    }
    const QList<QByteArray> wantedNames = SplitNames(*wanted);
    for (const QByteArray& name : wantedNames) {
        const std::optional<QByteArray> value =
            FetchGrowing([original, &name](char* buffer, std::size_t size) {
                return ::lgetxattr(original, name.constData(), buffer, size);
            });
        if (!value || ::fsetxattr(fd, name.constData(), value->constData(),
                                  static_cast<std::size_t>(value->size()), 0) != 0) {
            return false;
        }
    }
    // A new file may have inherited attributes the original no longer has (a folder's default
    // ACL): those go.
    for (const QByteArray& name : SplitNames(*present)) {
        if (!wantedNames.contains(name) && ::fremovexattr(fd, name.constData()) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

bool TakeOwnerAndGroup(int fd, const struct stat& original) {
    struct stat current {};
    if (::fstat(fd, &current) != 0) {
        return false;
    }
    if (current.st_uid == original.st_uid && current.st_gid == original.st_gid) {
        return true;
    }
    return ::fchown(fd, original.st_uid, original.st_gid) == 0;
}

bool TakeAttributesAndMode(int fd, const QByteArray& originalName, const struct stat& original) {
    if (!CopyExtendedAttributes(fd, originalName) ||
        ::fchmod(fd, original.st_mode & kModeBits) != 0) {
        return false;
    }
    // The system may quietly drop a set-gid bit it does not allow, so look at what came out.
    struct stat result {};
    return ::fstat(fd, &result) == 0 &&
           (result.st_mode & kModeBits) == (original.st_mode & kModeBits) &&
           result.st_uid == original.st_uid && result.st_gid == original.st_gid;
}

} // namespace platform::files

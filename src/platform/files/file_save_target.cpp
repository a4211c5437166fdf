// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_save_target.h"

#include "platform/files/file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform::files {

namespace {

// The kernel's own limit on links followed while looking up one name.
constexpr int kMaxLinkHops = 40;

std::optional<QByteArray> ReadLink(const QByteArray& name, qint64 expectedSize) {
    QByteArray target(static_cast<qsizetype>(expectedSize > 0 ? expectedSize : 255) + 1,
                      Qt::Uninitialized);
    for (;;) {
        const ssize_t length =
            ::readlink(name.constData(), target.data(), static_cast<std::size_t>(target.size()));
        if (length < 0) {
            return std::nullopt;
        }
        if (length < target.size()) {
            target.truncate(length);
            return target;
        }
        target.resize(target.size() * 2); // the link changed meanwhile; try with more room
    }
}

// The system refuses to follow a link planted by someone else in a shared folder such as /tmp
// (sticky and writable by all), because that is how a victim is tricked into writing a file
// of the attacker's choosing. Links are followed by hand here, so the same rule is applied.
bool MayFollow(const QByteArray& link, const struct stat& linkInfo) {
    struct stat folder {};
    if (::stat(FolderOf(link).constData(), &folder) != 0) {
        return false;
    }
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == folder.st_uid;
}

} // namespace

std::optional<SaveTarget> ResolveSaveTarget(const QByteArray& name) {
    QByteArray current = name;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(current.constData(), &info) != 0) {
            if (errno == ENOENT) {
                return SaveTarget{current, std::nullopt};
            }
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) {
            return SaveTarget{current, info};
        }
        if (!MayFollow(current, info)) {
            return std::nullopt;
        }
        std::optional<QByteArray> link = ReadLink(current, info.st_size);
        if (!link || link->isEmpty()) {
            return std::nullopt;
        }
        // A relative link is relative to the folder that holds it.
        if (!link->startsWith('/') && current.contains('/')) {
            QByteArray folder = FolderOf(current);
            if (!folder.endsWith('/')) {
                folder += '/';
            }
            *link = folder + *link;
        }
        current = std::move(*link);
    }
    return std::nullopt;
}

bool MayOverwrite(const SaveTarget& target) {
    if (!target.existing) {
        return true;
    }
    const mode_t mode = target.existing->st_mode;
    return S_ISREG(mode) && (mode & 0222) != 0 &&
           ::faccessat(AT_FDCWD, target.name.constData(), W_OK, AT_EACCESS) == 0;
}

} // namespace platform::files

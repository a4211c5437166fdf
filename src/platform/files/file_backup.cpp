// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_backup.h"

#include "platform/files/file_hidden_names.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr std::size_t kCopyPiece = 1 << 20;

QByteArray ProgramName() {
    return QByteArray(program_invocation_short_name);
}

// Copies bytes [from, to) of one file to the same offsets of another, through the kernel where
// it can, else through a small buffer.
bool CopyRange(int source, int destination, off_t from, off_t to) {
    off_t in = from;
    off_t out = from;
    while (in < to) {
        const ssize_t copied =
            ::copy_file_range(source, &in, destination, &out, static_cast<std::size_t>(to - in), 0);
        if (copied > 0) {
            continue;
        }
        if (copied == 0) {
            errno = EIO; // the source ended early: it is not what its size said
            return false;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            return false;
        }
        const std::unique_ptr<char[]> buffer(new (std::nothrow) char[kCopyPiece]);
        if (!buffer) {
            errno = ENOMEM;
            return false;
        }
        while (in < to) {
            const ssize_t got = ::pread(
                source, buffer.get(), std::min(kCopyPiece, static_cast<std::size_t>(to - in)), in);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                errno = got == 0 ? EIO : errno;
                return false;
            }
            if (!WriteAllAt(destination, QByteArrayView(buffer.get(), got), in)) {
                return false;
            }
            in += got;
        }
    }
    return true;
}

// Makes `destination` hold exactly the bytes of `source`: only the parts that hold data are
// copied, so a sparse file's holes stay holes and a 40 GB file with little data copies quickly.
bool CopyWhole(int source, int destination) {
    struct stat info {};
    if (::fstat(source, &info) != 0 || ::ftruncate(destination, 0) != 0) {
        return false;
    }
    const off_t size = info.st_size;
    off_t position = 0;
    while (position < size) {
        off_t data = ::lseek(source, position, SEEK_DATA);
        if (data < 0) {
            if (errno == ENXIO) {
                break; // only a hole is left
            }
            data = position; // no hole finding here: copy everything
        }
        off_t hole = ::lseek(source, data, SEEK_HOLE);
        if (hole < 0 || hole > size) {
            hole = size;
        }
        if (!CopyRange(source, destination, data, hole)) {
            return false;
        }
        position = hole;
    }
    return ::ftruncate(destination, size) == 0 && ::fsync(destination) == 0;
}

QByteArray Escaped(const QByteArray& name) {
    QByteArray escaped;
    for (const char c : name) {
        if (c == '%') {
            escaped += "%25";
        } else if (c == '/') {
            escaped += "%2F";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

QByteArray AbsoluteName(const QByteArray& target) {
    char folder[PATH_MAX];
    if (::realpath(FolderOf(target).constData(), folder) == nullptr) {
        return target;
    }
    QByteArray absolute(folder);
    if (!absolute.endsWith('/')) {
        absolute += '/';
    }
    return absolute + LastComponentOf(target);
}

QByteArray StateFolderName() {
    QByteArray base = qgetenv("XDG_STATE_HOME");
    if (!base.startsWith('/')) { // a relative value is to be ignored
        QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/')) {
            const struct passwd* user = ::getpwuid(::geteuid());
            if (user == nullptr || user->pw_dir == nullptr) {
                return {};
            }
            home = user->pw_dir;
        }
        base = home + "/.local/state";
    }
    return base + '/' + ProgramName();
}

namespace {

bool MakeFolders(const QByteArray& folder) {
    for (qsizetype slash = folder.indexOf('/', 1); slash >= 0;
         slash = folder.indexOf('/', slash + 1)) {
        ::mkdir(folder.left(slash).constData(), 0700);
    }
    return ::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST;
}

void RemoveKeepingError(const QByteArray& name) {
    const int error = errno;
    ::unlink(name.constData());
    errno = error;
}

// Gives the file `from` the name `to` in the same folder, never replacing a file or a link that
// has it: false, with EEXIST, when the name is taken.
bool RenameWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return false;
    }
    // A file system that cannot rename so: a new link never replaces anything either.
    if (::link(from.constData(), to.constData()) != 0) {
        return false;
    }
    if (::unlink(from.constData()) != 0) {
        RemoveKeepingError(to);
        return false;
    }
    return true;
}

// A whole, synced copy of `source` in `folder` under a backup's name, its folder synced; nothing,
// with errno set and nothing left behind, when it cannot be made. Until it is whole it has a name
// that says so: a kill meanwhile leaves a file no one can take for the old bytes.
std::optional<std::pair<FileDescriptor, QByteArray>>
WholeCopyIn(int source, const QByteArray& target, const QByteArray& folder, bool beside) {
    FileDescriptor file;
    const std::optional<QByteArray> unfinished = CreateUnderFreshName(
        [&](int attempt) { return UnfinishedBackupName(target, folder, beside, attempt); },
        [&file](const QByteArray& candidate) {
            file = FileDescriptor(::open(candidate.constData(),
                                         O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            return file.IsOpen();
        });
    if (!unfinished) {
        return std::nullopt;
    }
    if (!CopyWhole(source, file.Get())) {
        RemoveKeepingError(*unfinished);
        return std::nullopt;
    }
    std::optional<QByteArray> name = CreateUnderFreshName(
        [&](int attempt) { return BackupName(target, folder, beside, attempt); },
        [&unfinished](const QByteArray& candidate) {
            return RenameWithoutReplacing(*unfinished, candidate);
        });
    if (!name) {
        RemoveKeepingError(*unfinished);
        return std::nullopt;
    }
    // The backup's name must be on disk before the first byte of the file changes.
    SyncFolder(FolderOf(*name));
    return std::make_pair(std::move(file), std::move(*name));
}

// Whether the backup could not go beside the file for a reason the state folder does not share:
// no right to write there, or every backup name taken (by someone else's links, say).
bool MayTryStateFolder(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == EEXIST;
}

QByteArray NameIn(const QByteArray& target, const QByteArray& folder, bool beside,
                  const QByteArray& stage, int attempt) {
    const QByteArray number = attempt == 0 ? QByteArray() : "-" + QByteArray::number(attempt);
    QByteArray leaf;
    if (beside) {
        leaf =
            HiddenSiblingLeaf(LastComponentOf(target), "." + ProgramName() + "-" + stage + number);
    } else {
        const QByteArray suffix = "." + stage + number;
        leaf = Fitted(Escaped(AbsoluteName(target)), kMaxNameLength - suffix.size()) + suffix;
    }
    return folder.endsWith('/') ? folder + leaf : folder + '/' + leaf;
}

} // namespace

QByteArray StateFolder() {
    const QByteArray folder = StateFolderName();
    return !folder.isEmpty() && MakeFolders(folder) ? folder : QByteArray();
}

QByteArray BackupName(const QByteArray& target, const QByteArray& folder, bool beside,
                      int attempt) {
    return NameIn(target, folder, beside, "backup", attempt);
}

QByteArray UnfinishedBackupName(const QByteArray& target, const QByteArray& folder, bool beside,
                                int attempt) {
    return NameIn(target, folder, beside, "unfinished-backup", attempt);
}

std::optional<Backup> Backup::Take(int source, const QByteArray& target) {
    auto copy = WholeCopyIn(source, target, FolderOf(target), true);
    if (!copy && MayTryStateFolder(errno)) {
        const QByteArray state = StateFolder();
        if (!state.isEmpty()) {
            copy = WholeCopyIn(source, target, state, false);
        }
    }
    if (!copy) {
        return std::nullopt;
    }
    return Backup(std::move(copy->first), std::move(copy->second));
}

Backup::Backup(FileDescriptor file, QByteArray name)
    : m_file(std::move(file)), m_name(std::move(name)) {}

bool Backup::RestoreInto(int destination) const {
    return CopyWhole(m_file.Get(), destination);
}

void Backup::Discard() {
    m_file.Close();
    if (!m_name.isEmpty() && ::unlink(m_name.constData()) == 0) {
        SyncFolder(FolderOf(m_name));
    }
    m_name.clear();
}

} // namespace platform::files

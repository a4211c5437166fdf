// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_backup.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cerrno>
#include <climits>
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

// The name with its end kept; when cut, a digest of the whole keeps names of different files
// apart.
QByteArray Fitted(const QByteArray& name, qsizetype room) {
    if (name.size() <= room) {
        return name;
    }
    const QByteArray digest =
        QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(16);
    return digest + '-' + name.right(room - digest.size() - 1);
}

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

// The state folder's name, whether or not it exists yet.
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

bool MakeFolders(const QByteArray& folder) {
    for (qsizetype slash = folder.indexOf('/', 1); slash >= 0;
         slash = folder.indexOf('/', slash + 1)) {
        ::mkdir(folder.left(slash).constData(), 0700);
    }
    return ::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST;
}

// Creates a new backup file in `folder`; never opens an existing one.
std::optional<std::pair<FileDescriptor, QByteArray>>
CreateIn(const QByteArray& target, const QByteArray& folder, bool beside) {
    FileDescriptor file;
    std::optional<QByteArray> name = CreateUnderFreshName(
        [&](int attempt) { return BackupName(target, folder, beside, attempt); },
        [&file](const QByteArray& candidate) {
            file = FileDescriptor(::open(candidate.constData(),
                                         O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            return file.IsOpen();
        });
    if (!name) {
        return std::nullopt;
    }
    return std::make_pair(std::move(file), std::move(*name));
}

// Whether the backup could not go beside the file for a reason the state folder does not share:
// no right to write there, or every backup name taken (by someone else's links, say).
bool MayTryStateFolder(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == EEXIST;
}

// Whether `name` is a backup this user's save left: a regular file of ours with one name.
bool IsOwnBackup(const QByteArray& name) {
    struct stat info {};
    return ::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_uid == ::geteuid() && info.st_nlink == 1;
}

} // namespace

QByteArray StateFolder() {
    const QByteArray folder = StateFolderName();
    return !folder.isEmpty() && MakeFolders(folder) ? folder : QByteArray();
}

QList<QByteArray> LeftoverBackups(const QByteArray& target) {
    QList<QByteArray> found;
    const QByteArray absolute = AbsoluteName(target);
    const QByteArray state = StateFolderName();
    for (const bool beside : {true, false}) {
        const QByteArray folder = beside ? FolderOf(absolute) : state;
        if (folder.isEmpty()) {
            continue;
        }
        for (int attempt = 0; attempt < kFreshNameAttempts; ++attempt) {
            QByteArray name = BackupName(absolute, folder, beside, attempt);
            if (IsOwnBackup(name)) {
                found.append(std::move(name));
            }
        }
    }
    return found;
}

QByteArray BackupName(const QByteArray& target, const QByteArray& folder, bool beside,
                      int attempt) {
    const QByteArray suffix = beside ? "." + ProgramName() + "-backup" : QByteArray(".backup");
    const QByteArray number = attempt == 0 ? QByteArray() : "-" + QByteArray::number(attempt);
    const QByteArray own = beside ? "." + LastComponentOf(target) : Escaped(AbsoluteName(target));
    const QByteArray leaf =
        Fitted(own, kMaxNameLength - suffix.size() - number.size()) + suffix + number;
    return folder.endsWith('/') ? folder + leaf : folder + '/' + leaf;
}

std::optional<Backup> Backup::Take(int source, const QByteArray& target) {
    const QByteArray beside = FolderOf(target);
    auto created = CreateIn(target, beside, true);
    if (!created && MayTryStateFolder(errno)) {
        const QByteArray state = StateFolder();
        if (!state.isEmpty()) {
            created = CreateIn(target, state, false);
        }
    }
    if (!created) {
        return std::nullopt;
    }
    Backup backup(std::move(created->first), std::move(created->second));
    // The backup's name must be on disk before the first byte of the file changes.
    if (!CopyWhole(source, backup.m_file.Get())) {
        backup.Discard();
        return std::nullopt;
    }
    SyncFolder(FolderOf(backup.m_name));
    return backup;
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_leftovers.h"

#include "platform/files/file_backup.h"
#include "platform/files/file_io.h"
#include "platform/files/file_temporary.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

struct Found {
    QByteArray name;
    struct stat info {};
};

// `name` when it is a regular file of this user, with how many names it has.
std::optional<Found> OwnFile(const QByteArray& name) {
    Found found{name, {}};
    if (::lstat(name.constData(), &found.info) == 0 && S_ISREG(found.info.st_mode) &&
        found.info.st_uid == ::geteuid()) {
        return found;
    }
    return std::nullopt;
}

nlink_t NamesOf(const std::optional<Found>& file) {
    return file ? file->info.st_nlink : 0;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The backups and unfinished backups of `target` in one folder.
void AddBackupsIn(const QByteArray& target, const QByteArray& folder, bool beside,
                  Leftovers& leftovers) {
    QList<Found> twiceNamed; // unfinished backups that may be a backup's second name
    for (int attempt = 0; attempt < kFreshNameAttempts; ++attempt) {
        const QByteArray name = UnfinishedBackupName(target, folder, beside, attempt);
        std::optional<Found> file = OwnFile(name);
        if (NamesOf(file) == 1) {
            leftovers.unfinished.append(name);
        } else if (NamesOf(file) == 2) {
            twiceNamed.append(std::move(*file));
        }
    }
    for (int attempt = 0; attempt < kFreshNameAttempts; ++attempt) {
        const QByteArray name = BackupName(target, folder, beside, attempt);
        std::optional<Found> linked = OwnFile(name);
        if (NamesOf(linked) == 1) {
            leftovers.backups.append(name);
            continue;
        }
        if (NamesOf(linked) != 2)
            linked.reset();
        const auto other =
            !linked ? twiceNamed.end()
                    : std::find_if(twiceNamed.begin(), twiceNamed.end(), [&](const Found& found) {
                          return SameFile(found.info, linked->info);
                      });
        if (other != twiceNamed.end()) {
            leftovers.backups.append(name);
            leftovers.unfinished.append(other->name);
            twiceNamed.erase(other);
        }
    }
}

// The temporary files of `target` beside it, in the order of their names; no more than a backup
// may have names, so the box that names them stays readable.
void AddTemporariesIn(const QByteArray& target, const QByteArray& folder, Leftovers& leftovers) {
    DIR* listing = ::opendir(folder.constData());
    if (listing == nullptr) {
        return;
    }
    const QByteArray leaf = LastComponentOf(target);
    const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
    QList<QByteArray> found;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray candidate(entry->d_name);
        if (IsTemporaryLeafOf(leaf, candidate) && NamesOf(OwnFile(prefix + candidate)) == 1) {
            found.append(prefix + candidate);
        }
    }
    ::closedir(listing);
    std::sort(found.begin(), found.end());
    leftovers.temporaries += found.first(std::min<qsizetype>(found.size(), kFreshNameAttempts));
}

} // namespace

Leftovers LeftoversOf(const QByteArray& target) {
    Leftovers leftovers;
    const QByteArray absolute = AbsoluteName(target);
    AddBackupsIn(absolute, FolderOf(absolute), true, leftovers);
    const QByteArray state = StateFolderName();
    if (!state.isEmpty()) {
        AddBackupsIn(absolute, state, false, leftovers);
    }
    AddTemporariesIn(absolute, FolderOf(absolute), leftovers);
    return leftovers;
}

} // namespace platform::files

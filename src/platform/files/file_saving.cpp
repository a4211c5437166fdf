// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_attributes.h"
#include "platform/files/file_backup.h"
#include "platform/files/file_errors.h"
#include "platform/files/file_in_place.h"
#include "platform/files/file_io.h"
#include "platform/files/file_leftovers.h"
#include "platform/files/file_save_progress.h"
#include "platform/files/file_save_target.h"
#include "platform/files/file_signals.h"
#include "platform/files/file_temporary.h"
#include "platform/files/files.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using files::SaveTarget;

// Rename or rewrite in place: the one decision, made here. A save writes a new file beside the
// target and renames it over the target, so that the old file stays whole until the new one is.
// It rewrites the target in place instead (after a whole synced backup copy, file_in_place.h)
// when a new file could not take the target's place as the same file:
// - before writing (MustRewriteInPlace): the target has other names linked to it, its folder
//   cannot be written or searched or looked up, or the target is a mount point of its own (on
//   another device than its folder, or mounted over a file of the same device);
// - while writing the new file (ReplaceWithNewFile): the new file cannot take the old one's owner
//   and group, or its extended attributes and mode.
enum class Replacement { Done, NeedsRewriteInPlace, Stopped };

bool IsMountRoot(const QByteArray& name) {
    struct statx info {};
    if (::statx(AT_FDCWD, name.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &info) == 0 &&
        (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
        return (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    }
    return false;
}

// Whether a new file renamed over the target would give it an identity that the rename cannot
// carry over (see above).
bool MustRewriteInPlace(const SaveTarget& target) {
    if (!target.existing) {
        return false;
    }
    const QByteArray folder = files::FolderOf(target.name);
    struct stat folderInfo {};
    return target.existing->st_nlink > 1 ||
           ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0 ||
           ::stat(folder.constData(), &folderInfo) != 0 ||
           folderInfo.st_dev != target.existing->st_dev || IsMountRoot(target.name);
}

// Writes the bytes to a new file beside the target and renames it over the target only once every
// byte is written and synced and the old file's owner, attributes and mode sit on the new one.
// Until the rename the target is untouched; any failure, and a stop asked for before the rename,
// removes the new file.
Replacement ReplaceWithNewFile(const QString& path, const SaveTarget& target, QByteArrayView bytes,
                               TSaveProgress* progress) {
    // A new file gets the usual 0666 less the umask; a replacement stays private to its owner
    // until it carries the old file's mode.
    const mode_t mode = target.existing ? 0600 : 0666;
    std::optional<files::TemporaryFile> temporary =
        files::TemporaryFile::CreateBeside(target.name, mode);
    if (!temporary) {
        file_errors::ThrowCannotCreate(path);
    }
    const int fd = temporary->Descriptor();
    if (target.existing && !files::TakeOwnerAndGroup(fd, *target.existing)) {
        return Replacement::NeedsRewriteInPlace;
    }
    switch (files::WriteInPieces(fd, bytes, progress, true)) {
    case files::PieceWrite::Written:
        break;
    case files::PieceWrite::Stopped:
        return Replacement::Stopped;
    case files::PieceWrite::Failed:
        file_errors::ThrowWriteError();
    }
    if (target.existing && !files::TakeAttributesAndMode(fd, target.name, *target.existing)) {
        return Replacement::NeedsRewriteInPlace;
    }
    if (::fsync(fd) != 0) {
        file_errors::ThrowWriteError();
    }
    // The last moment a stop leaves the target as it was.
    if (progress && !progress->Commit()) {
        return Replacement::Stopped;
    }
    if (!temporary->GiveName(target.name)) {
        file_errors::ThrowCannotCreate(path);
    }
    if (!temporary->Close()) {
        file_errors::ThrowWriteError();
    }
    if (!temporary->RenameOver(target.name)) {
        file_errors::ThrowCannotCreate(path);
    }
    files::SyncFolder(files::FolderOf(target.name));
    return Replacement::Done;
}

} // namespace

SaveResult SaveScriptFile(const QString& path, QByteArrayView bytes, TSaveProgress* progress) {
    // A request to end the program waits until the file is whole again.
    const files::TerminationHeld held;
    const std::optional<QByteArray> name = files::SystemName(path);
    if (!name || name->isEmpty()) {
        file_errors::ThrowCannotCreate(path);
    }
    const std::optional<SaveTarget> target = files::ResolveSaveTarget(*name);
    if (!target || !files::MayOverwrite(*target)) {
        file_errors::ThrowCannotCreate(path);
    }
    const Replacement replacement = MustRewriteInPlace(*target)
                                        ? Replacement::NeedsRewriteInPlace
                                        : ReplaceWithNewFile(path, *target, bytes, progress);
    if (replacement == Replacement::NeedsRewriteInPlace) {
        // A rewrite in place, once begun, goes to its end: stopping half-way would damage the file.
        if (progress && !progress->Commit()) {
            return SaveResult::Stopped;
        }
        files::RewriteInPlace(path, target->name, bytes, progress);
    }
    return replacement == Replacement::Stopped ? SaveResult::Stopped : SaveResult::Saved;
}

LeftoverFiles LeftoverFilesOf(const QString& path) {
    const std::optional<QByteArray> name = files::SystemName(path);
    if (!name || name->isEmpty()) {
        return {};
    }
    // What a save leaves is named after the file it writes, the end of any links.
    const std::optional<SaveTarget> target = files::ResolveSaveTarget(*name);
    const files::Leftovers found = files::LeftoversOf(target ? target->name : *name);
    const auto decoded = [](const QList<QByteArray>& names) {
        QStringList list;
        for (const QByteArray& each : names) {
            list.append(QFile::decodeName(each));
        }
        return list;
    };
    return {decoded(found.backups), decoded(found.unfinished), decoded(found.temporaries)};
}

} // namespace platform

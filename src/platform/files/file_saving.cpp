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
#include <unistd.h>

namespace platform {

namespace {

using files::SaveTarget;

enum class Replacement { Done, NeedsRewriteInPlace, Stopped };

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
    const Replacement replacement = files::MustRewriteInPlace(*target)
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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/file_io.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace platform::files {

// A whole, synced copy of a file's bytes, kept on disk while the file is rewritten in place, so
// that a kill or a power cut at any moment leaves the old bytes whole in one of the two files.
// It lies beside the file when that folder can be written, else in the user's state folder
// ($XDG_STATE_HOME/<program>/, by default ~/.local/state/<program>/). Its name says whose copy
// it is; a file that already has the name is never touched, the next free name is taken instead.
// The copy is read and written in pieces, never held in memory, and keeps the holes of a sparse
// file. Unless discarded, the copy stays on disk: a failure that could not put the old bytes
// back must not take their last copy with it.
class Backup {
public:
    // Copies every byte of the open file `source`, whose name is `target`, into a new backup and
    // syncs it and its folder. Returns nothing, with nothing left behind, when no backup could be
    // made whole (no room, no folder to put it in).
    static std::optional<Backup> Take(int source, const QByteArray& target);

    Backup(Backup&&) noexcept = default;
    Backup& operator=(Backup&&) = delete;
    Backup(const Backup&) = delete;
    Backup& operator=(const Backup&) = delete;
    ~Backup() = default;

    const QByteArray& Name() const { return m_name; }
    // Puts the saved bytes back into `destination`: same bytes, same size, synced.
    bool RestoreInto(int destination) const;
    // Removes the backup once the file it protects is whole again.
    void Discard();

private:
    Backup(FileDescriptor file, QByteArray name);

    FileDescriptor m_file;
    QByteArray m_name;
};

// Where backups of `target` go when its own folder cannot be written or has no free backup name
// left: the user's state folder for this program, created on demand. Empty when no such folder
// can be found or made.
QByteArray StateFolder();

// The backups of `target` that a save which never ended left behind, beside it or in the state
// folder, as absolute names. Only a regular file of this user with no other name counts: a link
// or a file someone else put at a backup's name is none of ours.
QList<QByteArray> LeftoverBackups(const QByteArray& target);

// The backup's name for `target` (an absolute or relative file name) in `folder`, for the
// `attempt`th try: beside the file ".<name>.<program>-backup[-N]", in the state folder the whole
// path with '%' and '/' escaped. Always a valid single file name.
QByteArray BackupName(const QByteArray& target, const QByteArray& folder, bool beside, int attempt);

} // namespace platform::files

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/file_io.h"

#include <QByteArray>
#include <optional>

namespace platform::files {

// A whole, synced copy of a file's bytes, kept on disk while the file is rewritten in place, so
// that a kill or a power cut at any moment leaves the old bytes whole in one of the two files.
// It lies beside the file when that folder can be written, else in the user's state folder
// ($XDG_STATE_HOME/<program>/, by default ~/.local/state/<program>/). It is written under an
// unfinished backup's name and takes its backup's name only once it is whole and synced, so a
// file under a backup's name always holds every old byte. Its names say whose copy it is; a file
// that already has a name is never touched nor replaced, the next free name is taken instead.
// The copy is read and written in pieces, never held in memory, and keeps the holes of a sparse
// file. Unless discarded, the copy stays on disk: a failure that could not put the old bytes
// back must not take their last copy with it.
class Backup {
public:
    // Copies every byte of the open file `source`, whose name is `target`, into a new file under
    // an unfinished backup's name, syncs it, gives it the backup's name and syncs its folder.
    // Returns nothing, with nothing left behind, when no backup could be made whole (no room, no
    // folder to put it in, no free name).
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
// The state folder's name, whether or not it exists yet; empty when there is none to be had.
QByteArray StateFolderName();

// `target` with its folder's links and dots resolved, as the state folder's backup names spell
// it; `target` itself when its folder cannot be found.
QByteArray AbsoluteName(const QByteArray& target);

// The backup's name for `target` (an absolute or relative file name) in `folder`, for the
// `attempt`th try: beside the file ".<name>.<program>-backup[-N]", in the state folder the whole
// path with '%' and '/' escaped, plus ".backup[-N]". Always a valid single file name.
QByteArray BackupName(const QByteArray& target, const QByteArray& folder, bool beside, int attempt);
// The name a backup is written under until it is whole: as above, with "-unfinished-backup" in
// place of "-backup" (".unfinished-backup" in the state folder).
QByteArray UnfinishedBackupName(const QByteArray& target, const QByteArray& folder, bool beside,
                                int attempt);

} // namespace platform::files

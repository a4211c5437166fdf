// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/file_io.h"
#include "platform/files/file_save_progress.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstddef>

namespace platform {

// A script is read in pieces, so that a caller can show its progress and stop it part-way:
// OpenScriptFile, ReadScriptPiece until it gives 0, then ScriptChangedSinceOpened and, for a
// script that changed, ReopenScript and read again. The file is opened without blocking, so a
// FIFO or a device can never freeze the caller, and only a regular file is read. A file larger
// than `capacity` bytes is refused before reading; a file whose size says less than it holds (a
// procfs file reporting size 0) is read to where it really ends, which the caller bounds. A file
// that changes while it is read is read again, so the bytes are the file as it was at one moment.
// The failures all carry the messages the error box shows: EFOpenError("Cannot open file " + path)
// when the file cannot be opened, is not a regular file (directory, FIFO, device, socket), a read
// fails part-way or the file keeps changing while it is read; EOutOfResources("Text exceeds
// memo capacity") when it holds more than `capacity` bytes.

// A script file opened for reading in pieces, every check before the first read passed: a
// regular file, opened without blocking, at most `capacity` bytes when opened.
struct OpenedScript {
    files::FileDescriptor file;
    qint64 size = 0;
    QByteArray name;           // the name it was opened by
    files::FileVersion opened; // the file as it was when opened
    int readings = 1;          // how many times it was opened for the one text wanted
};
// Throws EFOpenError when the file cannot be opened or is no regular file, EOutOfResources when
// it is already larger than `capacity`.
OpenedScript OpenScriptFile(const QString& path, qint64 capacity);

// Once its end was read: true when the opened script changed since it was opened (its size, its
// modification or change time) or its name now leads to another file or to none, so that the
// bytes read may belong to no one version of the file.
bool ScriptChangedSinceOpened(const OpenedScript& script);
// A script that changes while it is read is read again from its start, this many times in all.
inline constexpr int kScriptReadings = 3;
// Opens the script afresh, for a reading from its first byte of the file its name now leads to.
// Throws as OpenScriptFile does, and EFOpenError("Cannot open file " + path) once the script
// changed during each of kScriptReadings readings.
void ReopenScript(OpenedScript& script, const QString& path, qint64 capacity);

// Reads the next piece of an opened script, at most `size` bytes; 0 at its end. Throws
// EFOpenError("Cannot open file " + path) when the read fails.
std::size_t ReadScriptPiece(const OpenedScript& script, const QString& path, char* buffer,
                            std::size_t size);

// Writes `bytes` to `path` byte for byte without ever damaging what is on disk. The bytes go to a
// temporary file beside the target, are synced and then renamed over it, with the old file's mode
// (set-uid, set-gid and sticky bits included), owner, group and extended attributes (ACLs
// included) carried over. A symbolic link is followed and kept; a dangling link creates its
// target. Where renaming would change the file's identity (hard links, an owner or attribute that
// cannot be carried over, a folder that cannot be written, a file that is a mount point) the file
// is rewritten in place, with space reserved first and the old bytes held back and put back on
// failure.
// Throws EFCreateError("Cannot create file " + path) when nothing could be written: an empty
// name, a missing folder, a path through a file, a target that is a directory, FIFO, device or
// socket, an existing file with no write bit at all (for root too), no rights, a read-only
// filesystem, a refused rename. Throws EWriteError("Stream write error") when the bytes could not
// all be written, flushed and synced (a full disk, or the file-size limit for a process that
// ignores SIGXFSZ); the old file is then whole and no temporary file is left. A new file gets
// mode 0666 less the umask.
// Plain POSIX work that may run on any thread. `progress`, when given, hears how many bytes are
// written and may stop the save while the file on disk is still as it was: before the rename
// (the new file is removed) or before a rewrite in place begins; the result is then Stopped.
enum class SaveResult { Saved, Stopped };
SaveResult SaveScriptFile(const QString& path, QByteArrayView bytes,
                          TSaveProgress* progress = nullptr);

// The files that saves of `path` (links followed) which never ended (a kill, a power cut, old
// bytes that could not be put back) left behind, beside it or in the user's state folder, as
// absolute names. Only regular files of this user count: nothing someone else put at such a name.
struct LeftoverFiles {
    // Whole copies of the file's bytes from before a save in place: each holds every old byte.
    QStringList backups;
    // Backups whose copying was cut short: the save had not yet changed the file.
    QStringList unfinished;
    // New files that never took the file's name: the text a save was writing, whole or in part;
    // the file itself was not changed by that save.
    QStringList temporaries;

    bool IsEmpty() const {
        return backups.isEmpty() && unfinished.isEmpty() && temporaries.isEmpty();
    }
};
LeftoverFiles LeftoverFilesOf(const QString& path);

} // namespace platform

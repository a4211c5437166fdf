// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {
class TSaveProgress;
}

namespace platform::files {

// Rewrites the existing regular file `name` with `bytes`, keeping the file itself (its inode,
// links, owner and attributes). Space for a longer text is reserved and a whole, synced backup of
// the old bytes is made before any byte changes; the backup is written back should writing,
// truncating or syncing fail, and removed once the file is whole again: its old size and
// modification time too, the reserved space given back. Old bytes that cannot be written back
// keep their backup.
// Throws EFCreateError (naming `path`) when the file cannot be opened and read, EWriteError when
// the new bytes could not all reach the disk. `progress`, when given, hears each piece written.
void RewriteInPlace(const QString& path, const QByteArray& name, QByteArrayView bytes,
                    TSaveProgress* progress = nullptr);

} // namespace platform::files

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <sys/stat.h>

namespace platform::files {

// Gives the file `fd` the owner and group of `original`. False when this process may not (only
// root may give a file away, and only to a group one belongs to).
bool TakeOwnerAndGroup(int fd, const struct stat& original);

// Gives the file `fd` the extended attributes (ACLs included) of the file `originalName`, then its
// mode with the set-uid, set-gid and sticky bits. Called after the data is written, because
// writing clears those bits. False when any of it does not come out the same.
bool TakeAttributesAndMode(int fd, const QByteArray& originalName, const struct stat& original);

} // namespace platform::files

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>
#include <sys/stat.h>

namespace platform::files {

// The file a save really writes: symbolic links followed, and its state when it exists.
struct SaveTarget {
    QByteArray name;
    std::optional<struct stat> existing;
};

// Follows symbolic links from `name` to the file they lead to (which need not exist yet: a
// dangling link creates its target). Returns nothing when the name cannot be looked up (a path
// through a file, a name too long, no search right), the links go round in a loop, or a link
// lies in a shared sticky folder and belongs neither to this user nor to the folder's owner.
std::optional<SaveTarget> ResolveSaveTarget(const QByteArray& name);

// Whether an existing target may be overwritten at all: a regular file with at least one write
// bit (a file without any is read-only for root too) that this process may write.
bool MayOverwrite(const SaveTarget& target);

} // namespace platform::files

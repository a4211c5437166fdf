// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

namespace platform::files {

// The files that saves of one file left behind when they never ended, as absolute names.
struct Leftovers {
    QList<QByteArray> backups;     // whole copies of the file's bytes from before a save in place
    QList<QByteArray> unfinished;  // backups cut short while being copied, before the file changed
    QList<QByteArray> temporaries; // new texts that never took the file's name
};

// What saves of `target` (the file a save writes, links already followed) left beside it or in
// the state folder. Only a regular file of this user with no other name counts: a link, or a file
// someone else put at such a name, is none of ours. The one exception is a backup caught between
// its two names on a file system that names it by a new link: both names then count, each as
// what its name says.
Leftovers LeftoversOf(const QByteArray& target);

} // namespace platform::files

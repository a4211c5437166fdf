// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace platform::files {

// `name` as it is when it has at most `room` bytes; else cut to `room` bytes, its end kept behind
// a digest of the whole, so that the cut names of different files stay apart.
QByteArray Fitted(const QByteArray& name, qsizetype room);

// The name of a file a save makes beside the file named `leaf`: hidden, and telling whose it
// is, "." + leaf + `tail`. The leaf is fitted so the whole is a valid file name; the dot is kept
// at every length.
QByteArray HiddenSiblingLeaf(const QByteArray& leaf, QByteArrayView tail);

} // namespace platform::files

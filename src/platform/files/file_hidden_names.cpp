// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_hidden_names.h"

#include "platform/files/file_io.h"

#include <QCryptographicHash>

namespace platform::files {

QByteArray Fitted(const QByteArray& name, qsizetype room) {
    if (name.size() <= room) {
        return name;
    }
    // The digest's 16 digits and the dash use 17 bytes: with room for 244, a 300-byte name keeps
    // its last 227.
    const QByteArray digest =
        QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(16);
    return digest + '-' + name.right(room - digest.size() - 1);
}

QByteArray HiddenSiblingLeaf(const QByteArray& leaf, QByteArrayView tail) {
    // The dot takes one byte, so a 10-byte tail leaves the leaf 244 of 255.
    return '.' + Fitted(leaf, kMaxNameLength - 1 - tail.size()) + tail.toByteArray();
}

} // namespace platform::files

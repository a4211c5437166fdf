// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QClipboard>
#include <optional>

namespace platform {

// The UTF-8 text another program holds on the X clipboard or primary selection (its UTF8_STRING
// target), as the very bytes it sends. Qt reads that target into a QString, which makes every
// byte that is not UTF-8 a replacement character and drops a final NUL. Nothing when the program
// does not run on X, or the owner offers no such target, refuses it or stops answering.
std::optional<QByteArray> XSelectionUtf8Bytes(QClipboard::Mode mode);

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>

namespace platform::file_errors {

// A file name as a message shows it: whole, with characters that would cut it short, break it
// over lines, turn it around or hide in it (control characters, NUL included; line and paragraph
// separators; invisible format characters such as direction marks and zero-width spaces;
// combining marks with nothing to combine with) written as escapes such as \n, \x1B, \u202E
// or \u200B.
QString ShownName(const QString& path);
// The same for a name given as bytes: a byte that is no part of a UTF-8 character is shown as
// an escape such as \xFF.
QString ShownBytes(QByteArrayView name);

// The failures of the file layer, each with the message the error box shows.
[[noreturn]] void ThrowCannotOpen(const QString& path);
// The same for a name given as bytes, shown as ShownBytes shows it.
[[noreturn]] void ThrowCannotOpenBytes(QByteArrayView name);
[[noreturn]] void ThrowTooLarge();
// The message of the text limit, in the user's language: also said when memory runs out.
std::string TooLargeText();
[[noreturn]] void ThrowCannotCreate(const QString& path);
[[noreturn]] void ThrowWriteError();

} // namespace platform::file_errors

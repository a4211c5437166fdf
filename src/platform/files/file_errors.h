// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace platform::file_errors {

// A file name as a message shows it: whole, with characters that would cut it short, break it
// over lines or turn it around (control characters, NUL included; line separators; direction
// marks) written as escapes such as \n, \x1B or \u202E.
QString ShownName(const QString& path);

// The failures of the file layer, each with the message the error box shows.
[[noreturn]] void ThrowCannotOpen(const QString& path);
[[noreturn]] void ThrowTooLarge();
// "Text exceeds memo capacity", in the user's language: also said when memory runs out.
std::string TooLargeText();
[[noreturn]] void ThrowCannotCreate(const QString& path);
[[noreturn]] void ThrowWriteError();

} // namespace platform::file_errors

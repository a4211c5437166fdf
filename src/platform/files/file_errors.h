#pragma once

#include <QString>

namespace platform::file_errors {

// The failures of the file layer, each with the message the error box shows.
[[noreturn]] void ThrowCannotOpen(const QString& path);
[[noreturn]] void ThrowTooLarge();
[[noreturn]] void ThrowCannotCreate(const QString& path);
[[noreturn]] void ThrowWriteError();

} // namespace platform::file_errors

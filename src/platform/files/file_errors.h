// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

// The failures of the platform layer, each thrown by one of the functions below: a failure raised
// by a command. The error box shows what() followed by ".".
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that could not be opened for reading: "Cannot open file <name>".
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A file that could not be created or replaced: "Cannot create file <name>".
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};

// Fewer bytes reached the disk than the text holds: "Stream write error".
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

// A text larger than the editor can hold, or memory run out: file_errors::TooLargeText() says so.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

} // namespace platform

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
// The same failure held, for an operation that reports it once it has ended.
std::exception_ptr TooLargeError();
// The message of the text limit, in the user's language: also said when memory runs out.
std::string TooLargeText();
[[noreturn]] void ThrowCannotCreate(const QString& path);
[[noreturn]] void ThrowWriteError();

} // namespace platform::file_errors

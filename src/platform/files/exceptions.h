// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A failure raised by a command. The error box shows what() followed by ".".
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

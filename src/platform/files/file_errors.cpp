#include "platform/files/file_errors.h"

#include "platform/exceptions.h"

namespace platform::file_errors {

void ThrowCannotOpen(const QString& path) {
    throw EFOpenError("Cannot open file " + path.toStdString());
}

void ThrowTooLarge() {
    throw EOutOfResources("Text exceeds memo capacity");
}

void ThrowCannotCreate(const QString& path) {
    throw EFCreateError("Cannot create file " + path.toStdString());
}

void ThrowWriteError() {
    throw EWriteError("Stream write error");
}

} // namespace platform::file_errors

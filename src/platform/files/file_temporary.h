// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/file_io.h"

#include <QByteArray>
#include <optional>
#include <sys/types.h>

namespace platform::files {

// A new file beside a target, written in full before it is renamed over the target. Where the
// file system allows, it has no name until just before the rename. Unless it has been renamed,
// it is removed when it goes out of scope, so no failure leaves it behind.
class TemporaryFile {
public:
    // Creates a file of a fresh name in the target's folder with `mode` (less the umask).
    // Returns nothing, with errno set, when the folder does not let a file be created.
    static std::optional<TemporaryFile> CreateBeside(const QByteArray& target, mode_t mode);

    ~TemporaryFile();
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return m_file.Get(); }
    // Gives the open file a fresh name beside `target` if it has none yet; false when the
    // folder takes no new name.
    bool GiveName(const QByteArray& target);
    // Closes the file; false when the system reports a late write error.
    bool Close() { return m_file.Close(); }
    // Renames the named, closed file over `target`; afterwards it is the target and is no longer
    // removed.
    bool RenameOver(const QByteArray& target);

private:
    TemporaryFile(FileDescriptor file, QByteArray name);

    FileDescriptor m_file;
    QByteArray m_name;
};

// Whether `candidate` has the name a temporary file beside a file named `leaf` gets:
// "." + leaf (fitted as every hidden name beside a file is) + "." + six letters or digits.
bool IsTemporaryLeafOf(const QByteArray& leaf, const QByteArray& candidate);

} // namespace platform::files

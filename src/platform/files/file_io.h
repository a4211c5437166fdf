// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform::files {

// Owns one open file descriptor and closes it when it goes out of scope.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Get() const { return m_fd; }
    // Closes now and reports whether the system accepted the close (NFS reports late write
    // errors here).
    bool Close();

private:
    int m_fd = -1;
};

// What tells one version of a file from another: which file it is, its size, and when its bytes
// and its inode last changed, to the nanosecond the file system keeps.
struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileVersion Of(const struct stat& info);
    bool operator==(const FileVersion& other) const;
};

// The file system's name for `path`, or nothing when the path cannot name a file (it holds a
// NUL, which the system would silently treat as the end of the name).
std::optional<QByteArray> SystemName(const QString& path);

// The folder part of a file name ("." when it has none) and the part after the last slash.
QByteArray FolderOf(const QByteArray& name);
QByteArray LastComponentOf(const QByteArray& name);

// How many names a new file is offered before its folder counts as having none left; a leftover
// backup is looked for under as many.
inline constexpr int kFreshNameAttempts = 100;
// The longest name one folder entry may have on Linux's file systems, in bytes.
inline constexpr qsizetype kMaxNameLength = 255;

// Makes a new file under the first name from `nameFor(attempt)` that is not taken: `create(name)`
// makes it, failing with EEXIST when the name is taken, and then the next name is tried. Returns
// the name it was made under; nothing, with errno set, when `create` fails otherwise or every name
// is taken (EEXIST).
std::optional<QByteArray>
CreateUnderFreshName(const std::function<QByteArray(int attempt)>& nameFor,
                     const std::function<bool(const QByteArray& name)>& create);

// Writes every byte at `offset`, continuing after short writes. Returns false, with errno set,
// when the system takes no more (ENOSPC for a write that made no progress).
bool WriteAllAt(int fd, QByteArrayView bytes, off_t offset);

// Makes a rename or a new name in `folder` durable; failures are ignored because the change
// itself has already happened.
void SyncFolder(const QByteArray& folder);

} // namespace platform::files

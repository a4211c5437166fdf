// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_temporary.h"

#include "platform/files/file_hidden_names.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr qsizetype kSuffixLength = 6;
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// ".<target name>.<random>": hidden, and telling whose it is should a crash leave it behind.
QByteArray RandomNameBeside(const QByteArray& target) {
    QByteArray tail(1 + kSuffixLength, '.');
    for (qsizetype i = 1; i < tail.size(); ++i) {
        tail[i] = kLetters[QRandomGenerator::global()->bounded(int{sizeof(kLetters) - 1})];
    }
    const QByteArray leaf = LastComponentOf(target);
    return target.left(target.size() - leaf.size()) + HiddenSiblingLeaf(leaf, tail);
}

// Gives an unnamed file a name in its folder: a fresh random one, so nothing is overwritten.
std::optional<QByteArray> LinkBeside(int fd, const QByteArray& target) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return CreateUnderFreshName([&target](int) { return RandomNameBeside(target); },
                                [&self](const QByteArray& name) {
                                    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD,
                                                    name.constData(), AT_SYMLINK_FOLLOW) == 0;
                                });
}

} // namespace

bool IsTemporaryLeafOf(const QByteArray& leaf, const QByteArray& candidate) {
    const QByteArray pattern = HiddenSiblingLeaf(leaf, QByteArray(1 + kSuffixLength, '.'));
    const QByteArrayView stem = QByteArrayView(pattern).chopped(kSuffixLength);
    if (candidate.size() != pattern.size() || !candidate.startsWith(stem)) {
        return false;
    }
    const QByteArrayView suffix = QByteArrayView(candidate).last(kSuffixLength);
    return std::all_of(suffix.begin(), suffix.end(),
                       [](char c) { return c != '\0' && std::strchr(kLetters, c) != nullptr; });
}

std::optional<TemporaryFile> TemporaryFile::CreateBeside(const QByteArray& target, mode_t mode) {
    // Unnamed until just before its rename, so a save killed while writing leaves nothing
    // behind. Naming it later needs the process's descriptors in /proc; where either is missing
    // (some network and older file systems, a chroot) the file is named from the start.
    if (::access("/proc/self/fd", X_OK) == 0) {
        FileDescriptor file(
            ::open(FolderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (file.IsOpen()) {
            return TemporaryFile(std::move(file), QByteArray());
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
            return std::nullopt; // the folder refuses any new file: no rights, read-only
        }
    }
    FileDescriptor file;
    std::optional<QByteArray> name = CreateUnderFreshName(
        [&target](int) { return RandomNameBeside(target); },
        [&file, mode](const QByteArray& candidate) {
            file = FileDescriptor(::open(
                candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
            return file.IsOpen();
        });
    if (!name) {
        return std::nullopt;
    }
    return TemporaryFile(std::move(file), std::move(*name));
}

TemporaryFile::TemporaryFile(FileDescriptor file, QByteArray name)
    : m_file(std::move(file)), m_name(std::move(name)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : m_file(std::move(other.m_file)), m_name(std::move(other.m_name)) {
    other.m_name.clear();
}

TemporaryFile::~TemporaryFile() {
    m_file.Close();
    if (!m_name.isEmpty()) {
        ::unlink(m_name.constData());
    }
}

bool TemporaryFile::GiveName(const QByteArray& target) {
    if (m_name.isEmpty()) {
        std::optional<QByteArray> name = LinkBeside(m_file.Get(), target);
        if (!name) {
            return false;
        }
        m_name = std::move(*name);
    }
    return true;
}

bool TemporaryFile::RenameOver(const QByteArray& target) {
    if (std::rename(m_name.constData(), target.constData()) != 0) {
        return false;
    }
    m_name.clear();
    return true;
}

} // namespace platform::files

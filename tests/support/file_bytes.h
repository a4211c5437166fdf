// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a test puts on disk and what it finds there afterwards, byte for byte, with no text
// conversion on the way: the one way every test writes and reads its files.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace test_support {

// Writes exactly `bytes`, and leaves the file with `mode`; throws when the file cannot be written,
// which fails the running test.
inline void WriteBytes(const std::string& path, std::string_view bytes, mode_t mode = 0644) {
    const auto fail = [&path](const char* what) {
        throw std::runtime_error(std::string(what) + " " + path + ": " + std::strerror(errno));
    };
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        fail("create");
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            fail("write");
        }
        done += static_cast<std::size_t>(written);
    }
    if (::fchmod(fd, mode) != 0 || ::close(fd) != 0) {
        fail("finish");
    }
}

// The raw bytes of a file, read the plain way; "<unreadable>" when this process may not read it,
// so that a comparison shows the file could not be read.
inline std::string ReadBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return "<unreadable>";
    }
    std::string bytes;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

// The same with the names and bytes a Qt Test case holds.
inline void writeFile(const QString& path, QByteArrayView bytes) {
    WriteBytes(QFile::encodeName(path).toStdString(),
               std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
}

inline QByteArray readFile(const QString& path) {
    return QByteArray::fromStdString(ReadBytes(QFile::encodeName(path).toStdString()));
}

} // namespace test_support

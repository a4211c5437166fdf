#include "platform/files/file_temporary.h"

#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform::file_temporary {

namespace {

constexpr int kAttempts = 100;
constexpr qsizetype kSuffixLength = 6;
constexpr qsizetype kMaxNameLength = 255;

// ".<target name>.<random>": hidden, and telling whose it is should a crash leave it behind.
// The target's name is shortened where needed so the whole stays a valid file name.
QByteArray RandomNameBeside(const QByteArray& target) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray own =
        file_io::LastComponentOf(target).left(kMaxNameLength - kSuffixLength - 2);
    QByteArray name = target.left(target.size() - file_io::LastComponentOf(target).size());
    name += '.';
    name += own;
    name += '.';
    for (qsizetype i = 0; i < kSuffixLength; ++i) {
        name += kLetters[QRandomGenerator::global()->bounded(int{sizeof(kLetters) - 1})];
    }
    return name;
}

} // namespace

std::optional<TemporaryFile> TemporaryFile::CreateBeside(const QByteArray& target, mode_t mode) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QByteArray name = RandomNameBeside(target);
        file_io::FileDescriptor file(
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
        if (file.IsOpen()) {
            return TemporaryFile(std::move(file), std::move(name));
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

TemporaryFile::TemporaryFile(file_io::FileDescriptor file, QByteArray name)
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

bool TemporaryFile::RenameOver(const QByteArray& target) {
    if (std::rename(m_name.constData(), target.constData()) != 0) {
        return false;
    }
    m_name.clear();
    return true;
}

} // namespace platform::file_temporary

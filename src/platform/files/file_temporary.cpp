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
    : file_(std::move(file)), name_(std::move(name)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : file_(std::move(other.file_)), name_(std::move(other.name_)) {
    other.name_.clear();
}

TemporaryFile::~TemporaryFile() {
    file_.Close();
    if (!name_.isEmpty()) {
        ::unlink(name_.constData());
    }
}

bool TemporaryFile::RenameOver(const QByteArray& target) {
    if (std::rename(name_.constData(), target.constData()) != 0) {
        return false;
    }
    name_.clear();
    return true;
}

} // namespace platform::file_temporary

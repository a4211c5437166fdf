// SPDX-License-Identifier: GPL-3.0-or-later
// Loads arbitrary bytes from a file into the editor and saves them again: the file written must
// hold exactly the loaded text with its line breaks normalised, and nothing else may be left in
// the folder. The editor lives in one offscreen application created once for the whole run.
#include "editing/line_breaks.h"
#include "fuzz_check.h"
#include "platform/files/file_errors.h"
#include "platform/memo/memo.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// Small enough that inputs land on both sides of it: refusals are checked as well as loads.
constexpr qsizetype kCapacity = 2048;

struct Harness {
    std::unique_ptr<QApplication> application;
    std::unique_ptr<platform::TMemo> memo;
    QString folder;
    QString input;
    QString output;
};

Harness* harness = nullptr;

void WriteFile(const QString& path, QByteArrayView bytes) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Require(fd >= 0, "the input file can be created");
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::write(fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
        Require(written > 0, "the input file can be written");
        done += written;
    }
    Require(::close(fd) == 0, "the input file can be closed");
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "the saved file can be read");
    return file.readAll();
}

// A folder on a memory file system where there is one, so the syncs of each save cost nothing.
QString MakeScratchFolder() {
    const QString base = QDir(QStringLiteral("/dev/shm")).isReadable() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
    QByteArray pattern = QFile::encodeName(base + QStringLiteral("/cgi-editor-fuzz-XXXXXX"));
    Require(::mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
    return QFile::decodeName(pattern);
}

void RemoveScratchFolder() {
    if (harness != nullptr) {
        QDir(harness->folder).removeRecursively();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    harness = new Harness;
    harness->application = std::make_unique<QApplication>(*argc, *argv);
    harness->memo = std::make_unique<platform::TMemo>();
    harness->memo->SetCapacity(kCapacity);
    harness->folder = MakeScratchFolder();
    harness->input = harness->folder + QStringLiteral("/input.cgi");
    harness->output = harness->folder + QStringLiteral("/output.cgi");
    std::atexit(RemoveScratchFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::TMemo& memo = *harness->memo;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray before = memo.Text();
    const QByteArray normalised = editing::NormaliseLineBreaks(bytes);
    WriteFile(harness->input, bytes);

    bool refused = false;
    try {
        memo.LoadText(harness->input);
    } catch (const platform::EOutOfResources&) {
        refused = true;
    }
    Require(refused == (normalised.size() > kCapacity), "only a text over capacity is refused");
    const QByteArray expected = refused ? before : normalised;
    Require(memo.Text() == expected, "the editor holds the normalised bytes, or kept its text");
    if (expected != before) {
        Require(memo.SelStart() == 0 && memo.SelLength() == 0, "a new text has the caret at 0");
    }

    memo.SaveText(harness->output);
    Require(ReadFile(harness->output) == expected, "the saved file equals the editor's text");
    const QStringList left =
        QDir(harness->folder)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    Require(left == QStringList({QStringLiteral("input.cgi"), QStringLiteral("output.cgi")}),
            "a save leaves no temporary file behind");
    return 0;
}

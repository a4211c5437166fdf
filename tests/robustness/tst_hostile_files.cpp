// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of file a user can point the Open dialog at: none may crash or hang the editor. Each
// either loads, byte for byte with its line breaks normalised, or gets its message with the
// editor's text left as it was.
#include "editing/line_breaks.h"
#include "load_attempts.h"
#include "support/files_test_support.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <memory>
#include <optional>

namespace {

using namespace files_test;
using robustness::ActingUnprivileged;
using robustness::Load;
using robustness::NameOf;
using robustness::TryLoad;
using namespace std::string_literals;

const QByteArray kSentinel = "text typed before the open\r\n";
constexpr qsizetype kSmallCapacity = 1000;

// What a row opens: a name, the raw bytes a successful load must show (normalised), and anything
// that has to stay open while the row runs. A row that cannot run here says why.
struct Fixture {
    QString path;
    QByteArray raw;
    std::string skipReason;
    std::shared_ptr<void> held;
};

using Arrange = std::function<Fixture(ScratchFolder&)>;

struct HostileCase {
    const char* name;
    Arrange arrange;
    Load expected;
    qsizetype capacity = platform::kMemoCapacity;
    bool unprivileged = false;
};

QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

Arrange FileHolding(std::string bytes, mode_t mode = 0644) {
    return [bytes, mode](ScratchFolder& folder) {
        const std::string path = folder.Path("script.cgi");
        WriteBytes(path, bytes, mode);
        return Fixture{ToQString(path), Bytes(bytes), {}, {}};
    };
}

Arrange Repeated(char byte, std::size_t count, std::string tail = {}) {
    return FileHolding(std::string(count, byte) + tail);
}

// A file of the system's that exists here, read as it is right now.
Arrange SystemFile(std::string path) {
    return [path](ScratchFolder&) {
        if (::access(path.c_str(), F_OK) != 0) {
            return Fixture{{}, {}, path + " is missing here", {}};
        }
        return Fixture{ToQString(path), Bytes(ReadBytes(path)), {}, {}};
    };
}

Arrange NameIn(std::function<std::string(ScratchFolder&)> make) {
    return [make](ScratchFolder& folder) { return Fixture{ToQString(make(folder)), {}, {}, {}}; };
}

Arrange LinkTo(std::string target, bool targetInFolder = true) {
    return [target, targetInFolder](ScratchFolder& folder) {
        const std::string link = folder.Path("link.cgi");
        const std::string pointee = targetInFolder ? folder.Path(target) : target;
        Check(::symlink(pointee.c_str(), link.c_str()) == 0, "symlink " + link);
        // Only a regular file is read here: a device behind the link may never end.
        struct stat info {};
        const bool regular = ::stat(pointee.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        return Fixture{ToQString(link), regular ? Bytes(ReadBytes(pointee)) : QByteArray(), {}, {}};
    };
}

const std::string kAllByteValues = [] {
    std::string bytes;
    for (int round = 0; round < 4; ++round) {
        for (int value = 0; value < 256; ++value) {
            bytes += static_cast<char>(value);
        }
    }
    return bytes;
}();

const HostileCase kCases[] = {
    // Names that lead to no readable regular file.
    {"MissingName", NameIn([](ScratchFolder& f) { return f.Path("nothing.cgi"); }),
     Load::CannotOpen},
    {"EmptyName", NameIn([](ScratchFolder&) { return std::string(); }), Load::CannotOpen},
    {"ComponentTooLong",
     NameIn([](ScratchFolder& f) { return f.Path(std::string(300, 'n') + ".cgi"); }),
     Load::CannotOpen},
    {"PathTooLong", NameIn([](ScratchFolder& f) {
         std::string path = f.Root();
         while (path.size() < 5000) {
             path += "/" + std::string(200, 'd');
         }
         return path + "/x.cgi";
     }),
     Load::CannotOpen},
    {"PathThroughAFile", NameIn([](ScratchFolder& f) {
         WriteBytes(f.Path("plain"), "x");
         return f.Path("plain/x.cgi");
     }),
     Load::CannotOpen},
    {"NoReadPermission0000", FileHolding("secret", 0000), Load::CannotOpen, platform::kMemoCapacity,
     true},
    {"WriteOnly0200", FileHolding("secret", 0200), Load::CannotOpen, platform::kMemoCapacity, true},
    {"FolderWithoutSearchRight", NameIn([](ScratchFolder& f) {
         const std::string folder = f.MakeFolder("locked");
         WriteBytes(folder + "/x.cgi", "inside");
         Check(::chmod(folder.c_str(), 0000) == 0, "chmod locked");
         return folder + "/x.cgi";
     }),
     Load::CannotOpen, platform::kMemoCapacity, true},
    {"NameNotValidUtf8",
     [](ScratchFolder& f) {
         const std::string path = f.Path("caf\xe9.cgi");
         WriteBytes(path, "latin-1 name");
         // A name typed in the dialog is Unicode; this one cannot be spelled there exactly.
         return Fixture{QFile::decodeName(QByteArray::fromStdString(path)), {}, {}, {}};
     },
     Load::CannotOpen},

    // Not a regular file: refused at once, never read, never waited on.
    {"Directory", NameIn([](ScratchFolder& f) { return f.MakeFolder("d.cgi"); }), Load::CannotOpen},
    {"FifoWithoutWriter", NameIn([](ScratchFolder& f) {
         const std::string path = f.Path("p.cgi");
         Check(::mkfifo(path.c_str(), 0644) == 0, "mkfifo");
         return path;
     }),
     Load::CannotOpen},
    {"FifoWithWriterAndData",
     [](ScratchFolder& f) {
         const std::string path = f.Path("p.cgi");
         Check(::mkfifo(path.c_str(), 0644) == 0, "mkfifo");
         // Read-write keeps a writer present without blocking; the data waits in the pipe.
         const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
         Check(fd >= 0 && ::write(fd, "data\n", 5) == 5, "fill fifo");
         return Fixture{
             ToQString(path), {}, {}, std::shared_ptr<void>(nullptr, [fd](void*) { ::close(fd); })};
     },
     Load::CannotOpen},
    {"UnixSocket", NameIn([](ScratchFolder& f) {
         const std::string path = f.Path("s.cgi");
         MakeSocket(path);
         return path;
     }),
     Load::CannotOpen},
    {"ZeroDevice", NameIn([](ScratchFolder&) { return std::string("/dev/zero"); }),
     Load::CannotOpen},
    {"FullDevice", NameIn([](ScratchFolder&) { return std::string("/dev/full"); }),
     Load::CannotOpen},
    {"RandomDevice", NameIn([](ScratchFolder&) { return std::string("/dev/urandom"); }),
     Load::CannotOpen},
    {"NullDevice", NameIn([](ScratchFolder&) { return std::string("/dev/null"); }),
     Load::CannotOpen},
    {"LinkToZeroDevice", LinkTo("/dev/zero", false), Load::CannotOpen},
    {"LinkToDirectory", LinkTo("/", false), Load::CannotOpen},
    {"DanglingLink", LinkTo("nowhere.cgi"), Load::CannotOpen},
    {"LinkLoop", NameIn([](ScratchFolder& f) {
         Check(::symlink(f.Path("b").c_str(), f.Path("a").c_str()) == 0 &&
                   ::symlink(f.Path("a").c_str(), f.Path("b").c_str()) == 0,
               "symlink loop");
         return f.Path("a");
     }),
     Load::CannotOpen},
    // Regular files of the kernel that fail or lie about their size.
    {"ProcessMemoryFailsToRead",
     NameIn([](ScratchFolder&) { return std::string("/proc/self/mem"); }), Load::CannotOpen},
    {"ProcFileOfSizeZeroWithText", SystemFile("/proc/version"), Load::Loaded},
    {"ProcFileOfSizeZeroWithNuls", SystemFile("/proc/self/cmdline"), Load::Loaded},
    {"SysFileShorterThanItsSize", SystemFile("/sys/devices/system/cpu/online"), Load::Loaded},

    // Regular files: loaded whatever bytes they hold.
    {"ZeroBytes", FileHolding(""), Load::Loaded},
    {"EveryKindOfLineBreak", FileHolding("lf\ncr\rcrlf\r\nlfcr\n\rend"), Load::Loaded},
    {"InvalidAndMixedUtf8", FileHolding("caf\xe9 \xff\xfe bad\x80utf8\r\nutf8 caf\xc3\xa9\n"),
     Load::Loaded},
    {"NulBytes", FileHolding("before\0after\r\n\0"s), Load::Loaded},
    {"ByteOrderMarkAndSeparators",
     FileHolding("\xef\xbb\xbfx\r\nls[\xe2\x80\xa8] ps[\xe2\x80\xa9] nbsp[\xa0]\n"), Load::Loaded},
    {"EveryByteValue", FileHolding(kAllByteValues), Load::Loaded},
    {"ExecutableProgram", SystemFile("/bin/true"), Load::Loaded},
    {"LinkToScript",
     [](ScratchFolder& f) {
         WriteBytes(f.Path("real.cgi"), "print 1;\n");
         return LinkTo("real.cgi")(f);
     },
     Load::Loaded},
    {"StrangeButValidName",
     [](ScratchFolder& f) {
         const std::string path = f.Path("-n \"new\nline\" caf\xc3\xa9 .cgi");
         WriteBytes(path, "named oddly");
         return Fixture{ToQString(path), "named oddly", {}, {}};
     },
     Load::Loaded},

    // The capacity, counted after the line breaks are normalised.
    {"AtCapacity", Repeated('a', kSmallCapacity), Load::Loaded, kSmallCapacity},
    {"OneOverCapacity", Repeated('a', kSmallCapacity + 1), Load::TooLarge, kSmallCapacity},
    {"OverOnlyOnceNormalised", Repeated('a', kSmallCapacity - 1, "\n"), Load::TooLarge,
     kSmallCapacity},
    {"CrLfEndingAtCapacity", Repeated('a', kSmallCapacity - 2, "\r\n"), Load::Loaded,
     kSmallCapacity},
    {"LoneBreaksDoubleToCapacity", Repeated('\n', kSmallCapacity / 2), Load::Loaded,
     kSmallCapacity},
    {"LoneBreaksDoubleOverCapacity", Repeated('\r', kSmallCapacity / 2 + 1), Load::TooLarge,
     kSmallCapacity},
    {"SparseFileFarOverCapacity", NameIn([](ScratchFolder& f) {
         const std::string path = f.Path("big.cgi");
         WriteBytes(path, "");
         Check(::truncate(path.c_str(), off_t{2} * platform::kMemoCapacity) == 0,
               "truncate to twice the capacity");
         return path;
     }),
     Load::TooLarge},
};

} // namespace

class HostileFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_memo = std::make_unique<platform::TMemo>(); }

    void openEveryKindOfFile_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int{std::size(kCases)}; ++row) {
            QTest::newRow(kCases[row].name) << row;
        }
    }

    void openEveryKindOfFile() {
        QFETCH(int, row);
        const HostileCase& hostile = kCases[row];
        ScratchFolder folder;
        const Fixture fixture = hostile.arrange(folder);
        if (!fixture.skipReason.empty()) {
            QSKIP(fixture.skipReason.c_str());
        }
        m_memo->SetCapacity(hostile.capacity);
        m_memo->SetText(kSentinel);

        robustness::LoadResult result;
        {
            std::optional<ActingUnprivileged> unprivileged;
            if (hostile.unprivileged) {
                unprivileged.emplace();
            }
            result = TryLoad(*m_memo, fixture.path);
        }
        QCOMPARE(NameOf(result.outcome), NameOf(hostile.expected));
        if (result.outcome == Load::CannotOpen) {
            QCOMPARE(QString::fromStdString(result.message),
                     QStringLiteral("Cannot open file ") + fixture.path);
        }
        if (result.outcome == Load::TooLarge) {
            QCOMPARE(result.message, std::string("Text exceeds memo capacity"));
        }
        const QByteArray expected =
            result.outcome == Load::Loaded ? editing::NormaliseLineBreaks(fixture.raw) : kSentinel;
        QCOMPARE(m_memo->Text(), expected);
        m_memo->SetCapacity(platform::kMemoCapacity);
    }

    // A file another program keeps appending to: each open loads the file as it was at one
    // moment, a prefix of what was written and never more than the capacity, or cannot open a
    // file that grew during every reading of it, the editor as it was; once the file outgrows
    // the capacity it is refused.
    void fileGrowingWhileRead() {
        ScratchFolder folder;
        const std::string path = folder.Path("growing.cgi");
        WriteBytes(path, "");
        constexpr qsizetype kCapacity = 1 << 20;
        const pid_t writer = ::fork();
        QVERIFY(writer >= 0);
        if (writer == 0) {
            // Small writes, so the file grows during the reads instead of all at once; it stops
            // at twice the capacity.
            const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            for (qsizetype written = 0; fd >= 0 && written < 2 * kCapacity; written += 5) {
                if (::write(fd, "grow\n", 5) != 5) {
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        const QByteArray stream = QByteArray("grow\r\n").repeated(kCapacity / 4);
        m_memo->SetCapacity(kCapacity);
        int loaded = 0;
        int keptChanging = 0;
        robustness::LoadResult result;
        for (int attempt = 0; attempt < 1'000'000; ++attempt) {
            m_memo->SetText(kSentinel);
            result = TryLoad(*m_memo, QString::fromStdString(path));
            if (result.outcome == Load::CannotOpen) {
                ++keptChanging;
                QCOMPARE(m_memo->Text(), kSentinel);
                continue;
            }
            if (result.outcome != Load::Loaded) {
                break;
            }
            ++loaded;
            const QByteArray text = m_memo->Text();
            QVERIFY2(text.size() <= kCapacity && text == stream.left(text.size()),
                     "a load showed more than the capacity or bytes nobody wrote");
        }
        int status = 0;
        QCOMPARE(::waitpid(writer, &status, 0), writer);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        m_memo->SetCapacity(platform::kMemoCapacity);
        QCOMPARE(NameOf(result.outcome), NameOf(Load::TooLarge));
        QCOMPARE(m_memo->Text(), kSentinel);
        qInfo("%d loads of a prefix, %d refused as changing, before the file outgrew the capacity",
              loaded, keptChanging);
    }

private:
    std::unique_ptr<platform::TMemo> m_memo;
};

QTEST_MAIN(HostileFilesTest)
#include "tst_hostile_files.moc"

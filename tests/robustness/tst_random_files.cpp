// SPDX-License-Identifier: GPL-3.0-or-later
// A thousand files of random bytes, rich in line breaks, NULs and bytes that are not UTF-8, some
// over the capacity: each loads byte for byte with its line breaks normalised, or is refused as
// too large with the editor's text untouched.
#include "editing/line_breaks.h"
#include "load_attempts.h"
#include "support/files_test_support.h"

#include <QApplication>
#include <QTest>
#include <random>

namespace {

using namespace files_test;
using robustness::Load;
using robustness::NameOf;
using robustness::TryLoad;

constexpr int kFiles = 1000;
constexpr qsizetype kCapacity = 3000;
constexpr std::size_t kLargestFile = 4000;
constexpr unsigned kSeed = 20240611u;

// Half of the bytes come from the ones that matter to the conversions and the display, the rest
// from all 256 values.
std::string RandomScript(std::mt19937& random) {
    static constexpr char kInteresting[] = {'\r',   '\n',   '\0',   'a',    '\xff', '\xe2',
                                            '\x80', '\xa9', '\xef', '\xbb', '\xbf', '\xc3'};
    std::uniform_int_distribution<std::size_t> size(0, kLargestFile);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kInteresting - 1);
    std::string bytes(size(random), '\0');
    for (char& each : bytes) {
        each = byte(random) < 128 ? kInteresting[pick(random)] : static_cast<char>(byte(random));
    }
    return bytes;
}

} // namespace

class RandomFilesTest : public QObject {
    Q_OBJECT

private slots:
    void thousandRandomFilesLoadExactlyOrAreRefused() {
        platform::TMemo memo;
        memo.SetCapacity(kCapacity);
        ScratchFolder folder;
        std::mt19937 random(kSeed);
        int loaded = 0;
        int refused = 0;
        for (int file = 0; file < kFiles; ++file) {
            const std::string path = folder.Path("random" + std::to_string(file) + ".cgi");
            const std::string bytes = RandomScript(random);
            WriteBytes(path, bytes);
            const QByteArray before = memo.Text();
            const QByteArray normalised = editing::NormaliseLineBreaks(
                QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
            const Load expected = normalised.size() > kCapacity ? Load::TooLarge : Load::Loaded;

            const robustness::LoadResult result = TryLoad(memo, ToQString(path));
            const QByteArray where = QByteArray("file ") + QByteArray::number(file) + " of seed " +
                                     QByteArray::number(kSeed);
            QVERIFY2(result.outcome == expected,
                     where + ": " + NameOf(result.outcome) + " " + result.message.c_str());
            QVERIFY2(memo.Text() == (expected == Load::Loaded ? normalised : before),
                     where + ": the editor does not hold the expected bytes");
            ::unlink(path.c_str());
            (expected == Load::Loaded ? loaded : refused) += 1;
        }
        qInfo("%d random files: %d loaded byte for byte, %d refused as too large", kFiles, loaded,
              refused);
        // Both ways must have been taken, or the sizes no longer straddle the capacity.
        QVERIFY(loaded > 0 && refused > 0);
    }
};

QTEST_MAIN(RandomFilesTest)
#include "tst_random_files.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// A script file that a writer changes while the editor loads it, or whose name comes to lead to
// another file: the editor shows the file as it was at one moment, whole, or says it cannot open
// it and stays as it was; never a text made of two versions.
#include "editing/line_breaks.h"
#include "platform/loading/file_source.h"
#include "platform/memo/memo.h"
#include "support/editor_state.h"
#include "support/file_bytes.h"
#include "support/held_load.h"
#include "support/load_wait.h"
#include "support/memo_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::TMemo;
using test_support::EditorState;

namespace {

// How the writer changes the file: cut to a size shorter than a piece, written again from its
// start with a line added before the rest, or every byte replaced in place by another, the size
// kept and the modification time new (as a writer on a later tick of the clock leaves it). Or the
// file is left alone and the link to its folder re-pointed at a twin folder holding another
// script: only the name then leads elsewhere, the opened file keeping its size and times.
enum class Change { Truncate, Grow, Rewrite, RepointFolderLink };

// What the editor shows when the load starts: another text, the file's text, or a start of the
// file's text that is longer than the file once truncated (compared, then found to differ, then
// a start of the text again).
enum class Shown { Other, TheFile, TheFilesStart };

// What the file holds after the writer's `count`-th change of `before`.
QByteArray changed(Change change, const QByteArray& before, int count) {
    switch (change) {
    case Change::Truncate:
        return before.left(std::min<qsizetype>(1000, before.size() / 2));
    case Change::Grow:
        return "# line " + QByteArray::number(count) + " added by the writer\n" + before;
    case Change::Rewrite:
    case Change::RepointFolderLink:
        return QByteArray(before.size(), static_cast<char>('a' + count));
    }
    return before;
}

// The script `path` names through a link to its folder ("site" leading to "a" or "b"): the link is
// made to lead to the other folder, which holds `after` as the script.
void repointFolderLink(const QString& path, const QByteArray& after, int count) {
    const QString link = QFileInfo(path).path();
    const QDir parent = QFileInfo(link).dir();
    const QString twin = count % 2 == 1 ? QStringLiteral("b") : QStringLiteral("a");
    if (!parent.mkpath(twin))
        qFatal("the writer could not make the folder %s", qPrintable(twin));
    test_support::writeFile(parent.filePath(twin) + QStringLiteral("/script.cgi"), after);
    const QByteArray next = QFile::encodeName(link + QStringLiteral(".next"));
    if (::symlink(QFile::encodeName(twin).constData(), next.constData()) != 0 ||
        ::rename(next.constData(), QFile::encodeName(link).constData()) != 0)
        qFatal("the writer could not re-point %s", qPrintable(link));
}

// The writer, on the load's thread: a failure here ends the test run, since the load cannot
// report it.
void applyChange(const QString& path, Change change, const QByteArray& after, int count) {
    if (change == Change::RepointFolderLink)
        return repointFolderLink(path, after, count);
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    bool done = fd >= 0;
    if (done && change == Change::Truncate)
        done = ::ftruncate(fd, after.size()) == 0;
    else if (done)
        done = ::pwrite(fd, after.constData(), static_cast<std::size_t>(after.size()), 0) ==
               static_cast<ssize_t>(after.size());
    if (done && change == Change::Rewrite) {
        const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000 + count, 0}};
        done = ::futimens(fd, times) == 0;
    }
    if (fd < 0 || ::close(fd) != 0 || !done)
        qFatal("the writer could not change %s", name.constData());
}

// The real file source, with a writer that changes the file once the first piece of each of its
// first `changingReadings` readings was read; a reading after those may be held at a gate.
class TChangingFile final : public platform::TTextSource {
public:
    TChangingFile(const QString& path, Change change, int changingReadings,
                  std::shared_ptr<test_support::LoadGate> holdLater)
        : m_file(path, platform::kMemoCapacity), m_path(path), m_change(change),
          m_changingReadings(changingReadings), m_holdLater(std::move(holdLater)) {}
    ~TChangingFile() override {
        if (m_holdLater)
            m_holdLater->sourceGone = true;
    }
    TChangingFile(const TChangingFile&) = delete;
    TChangingFile& operator=(const TChangingFile&) = delete;

    qint64 ExpectedSize() const override { return m_file.ExpectedSize(); }
    std::size_t Read(char* buffer, std::size_t size) override {
        if (m_reading > m_changingReadings && m_holdLater)
            m_holdLater->WaitOpen();
        const std::size_t got = m_file.Read(buffer, size);
        if (got > 0 && !m_changedThisReading && m_reading <= m_changingReadings) {
            m_changedThisReading = true;
            const QByteArray before = test_support::readFile(m_path);
            applyChange(m_path, m_change, changed(m_change, before, m_reading), m_reading);
        }
        return got;
    }
    bool Changed() const override { return m_file.Changed(); }
    void Restart() override {
        m_file.Restart();
        ++m_reading;
        m_changedThisReading = false;
    }

private:
    platform::TFileSource m_file;
    QString m_path;
    Change m_change;
    int m_changingReadings;
    std::shared_ptr<test_support::LoadGate> m_holdLater;
    int m_reading = 1;
    bool m_changedThisReading = false;
};

// Several of the load's pieces of script lines, so the writer acts between pieces.
QByteArray bigScript() {
    QByteArray script;
    for (int line = 0; script.size() < 4 * qsizetype{platform::TTextLoad::kPieceSize}; ++line)
        script += "big file line " + QByteArray::number(line) + "\n";
    return script;
}

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Shown)

class TestMemoChangingFile : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TMemo> memo;
    std::unique_ptr<test_support::LoadEndings> loadEndings;
    QString scriptPath;

    QString path() const { return scriptPath; }

    // The script's name through "site", a link to its folder "a".
    void openThroughFolderLink() {
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("a")));
        QVERIFY(QFile::link(QStringLiteral("a"), folder->filePath(QStringLiteral("site"))));
        scriptPath = folder->filePath(QStringLiteral("site/script.cgi"));
    }

    // A file written long ago, so that any change moves its modification time.
    void writeOldFile(const QByteArray& bytes) {
        test_support::writeFile(path(), bytes);
        const timespec times[2] = {{0, UTIME_OMIT}, {946'684'800, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path()).constData(), times, 0), 0);
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        scriptPath = folder->filePath(QStringLiteral("script.cgi"));
        memo = std::make_unique<TMemo>();
        loadEndings = std::make_unique<test_support::LoadEndings>(*memo);
    }
    void cleanup() {
        loadEndings.reset();
        memo.reset();
        folder.reset();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    void aChangeDuringTheLoadGivesOneWholeVersionOrNone_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("changingReadings");
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<bool>("fails");
        QTest::newRow("truncated once") << Change::Truncate << 1 << Shown::Other << false;
        QTest::newRow("grown once") << Change::Grow << 1 << Shown::Other << false;
        QTest::newRow("rewritten once, same size") << Change::Rewrite << 1 << Shown::Other << false;
        QTest::newRow("truncated once, the file shown")
            << Change::Truncate << 1 << Shown::TheFile << false;
        QTest::newRow("truncated once, a longer start of the file shown")
            << Change::Truncate << 1 << Shown::TheFilesStart << false;
        QTest::newRow("rewritten once, the file shown")
            << Change::Rewrite << 1 << Shown::TheFile << false;
        QTest::newRow("grown during two readings") << Change::Grow << 2 << Shown::Other << false;
        QTest::newRow("truncated during every reading")
            << Change::Truncate << 3 << Shown::Other << true;
        QTest::newRow("grown during every reading") << Change::Grow << 3 << Shown::Other << true;
        QTest::newRow("rewritten during every reading")
            << Change::Rewrite << 3 << Shown::TheFile << true;
        QTest::newRow("folder link re-pointed once")
            << Change::RepointFolderLink << 1 << Shown::Other << false;
        QTest::newRow("folder link re-pointed during every reading")
            << Change::RepointFolderLink << 3 << Shown::Other << true;
    }
    void aChangeDuringTheLoadGivesOneWholeVersionOrNone() {
        QFETCH(Change, change);
        QFETCH(int, changingReadings);
        QFETCH(Shown, shown);
        QFETCH(bool, fails);
        // GIVEN a script file of several pieces and an editor with a selection and history
        if (change == Change::RepointFolderLink)
            openThroughFolderLink();
        const QByteArray original = bigScript();
        writeOldFile(original);
        const QByteArray normalised = editing::NormaliseLineBreaks(original);
        test_support::GiveEditorHistory(*memo, shown == Shown::TheFile ? normalised
                                               : shown == Shown::TheFilesStart
                                                   ? normalised.left(2000)
                                                   : QByteArray("#!/usr/bin/perl\r\n"));
        const EditorState before = EditorState::of(*memo);
        // WHEN it is loaded as File > Open loads it, and a writer changes it during the load
        memo->StartLoadFrom(
            std::make_unique<TChangingFile>(path(), change, changingReadings, nullptr));
        QVERIFY(test_support::WaitForLoad(*memo));
        if (fails) {
            // THEN a file that changed every time it was read cannot be opened, the editor as it
            // was
            QCOMPARE(loadEndings->error(), QStringLiteral("Cannot open file ") + path());
            QCOMPARE(EditorState::of(*memo), before);
        } else {
            // THEN the editor shows the file as the writer left it, whole, caret at the start
            QVERIFY(loadEndings->error().isEmpty());
            const QByteArray last = test_support::readFile(path());
            QVERIFY(last != original);
            QCOMPARE(EditorState::of(*memo),
                     (EditorState{editing::NormaliseLineBreaks(last), 0, 0, false}));
        }
    }

    void escapeCancelsTheReadingAfterAChange() {
        // GIVEN a load whose file changed during its first reading, its second reading held
        const QByteArray original = bigScript();
        writeOldFile(original);
        test_support::GiveEditorHistory(*memo, "#!/usr/bin/perl\r\n");
        const EditorState before = EditorState::of(*memo);
        memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(memo.get()));
        auto gate = std::make_shared<test_support::LoadGate>();
        memo->StartLoadFrom(std::make_unique<TChangingFile>(path(), Change::Grow, 1, gate));
        QVERIFY(gate->WaitReached());
        QVERIFY(memo->LoadOperation().IsRunning());
        // WHEN the user presses Escape
        QTest::keyClick(memo.get(), Qt::Key_Escape);
        // THEN the load ends at once with the editor as it was
        QVERIFY(!memo->LoadOperation().IsRunning());
        QVERIFY(loadEndings->error().isEmpty());
        QCOMPARE(EditorState::of(*memo), before);
        gate->Open();
        QVERIFY(QTest::qWaitFor([&gate] { return gate->sourceGone.load(); }, 5000));
        QCOMPARE(EditorState::of(*memo), before);
    }
};

QTEST_MAIN(TestMemoChangingFile)
#include "tst_memo_changing_file.moc"

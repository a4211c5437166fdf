// SPDX-License-Identifier: GPL-3.0-or-later
// A save is written on a worker thread while the window lives: it paints, shows the save's
// progress, takes Escape to stop a save that can still leave the file as it was, and closes only
// once the file on disk is whole. The window tells the outcome the save gives it: the error box
// of a failure, the backups a file has, nothing after a cancel.
#include "support/box_recorder.h"
#include "support/current_scratch_folder.h"
#include "support/editor_state.h"
#include "support/file_bytes.h"
#include "support/held_save.h"
#include "support/load_wait.h"
#include "support/main_form_fixture.h"
#include "support/paint_counter.h"

#include <QDir>
#include <QStatusBar>
#include <QtTest>
#include <cerrno>
#include <cstdlib>
#include <unistd.h>

using platform::TOutcome;
using test_support::EditorState;
using test_support::readFile;
using test_support::writeFile;

namespace {

const QByteArray kOld = "#!/usr/bin/perl\r\nprint \"old\";\r\n";

// Three pieces of a save: one written, then the gate, then the rest.
QByteArray threePieces() {
    return QByteArray(3 * int(platform::files::kSavePieceSize), 'x');
}

enum class Target { NewFile, ReplacedByRename, RewrittenInPlace };

} // namespace

Q_DECLARE_METATYPE(Target)

class TestSaveInBackground : public test_support::MainFormFixture {
    Q_OBJECT

private:
    std::unique_ptr<test_support::CurrentScratchFolder> folder;
    test_support::BoxRecorder boxes;

    QString path(const QString& name) const { return folder->filePath(name); }
    QStatusBar* statusBar() const { return child<QStatusBar>("StatusBar1"); }
    QStringList entries() const {
        return QDir(folder->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The file a save writes, as the row has it: none yet, one renamed over, or one with a second
    // name, which only a rewrite in place keeps.
    QString prepare(Target target) {
        const QString file = path(QStringLiteral("t.cgi"));
        if (target != Target::NewFile)
            writeFile(file, kOld);
        if (target == Target::RewrittenInPlace)
            [&] { QCOMPARE(::link(qPrintable(file), qPrintable(path("link.cgi"))), 0); }();
        return file;
    }
    static QStringList entriesAfter(Target target, bool written) {
        switch (target) {
        case Target::NewFile:
            return written ? QStringList{QStringLiteral("t.cgi")} : QStringList{};
        case Target::ReplacedByRename:
            return {QStringLiteral("t.cgi")};
        case Target::RewrittenInPlace:
            return {QStringLiteral("link.cgi"), QStringLiteral("t.cgi")};
        }
        return {};
    }

    static void addTargets() {
        QTest::addColumn<Target>("target");
        QTest::newRow("a new file") << Target::NewFile;
        QTest::newRow("a replacement by rename") << Target::ReplacedByRename;
        QTest::newRow("a rewrite in place") << Target::RewrittenInPlace;
    }

private slots:
    void init() {
        folder = std::make_unique<test_support::CurrentScratchFolder>();
        QVERIFY(folder->isValid());
        qputenv("XDG_STATE_HOME", path(QStringLiteral("state")).toLocal8Bit());
        boxes.clear();
        buildMainForm();
        QVERIFY(showMainForm());
    }
    void cleanup() {
        QVERIFY(test_support::WaitForOperations(*memo));
        destroyForms();
        qunsetenv("XDG_STATE_HOME");
        folder.reset();
    }

    void escapeStopsASaveOnlyWhereTheFileStaysAsItWas_data() { addTargets(); }
    void escapeStopsASaveOnlyWhereTheFileStaysAsItWas() {
        QFETCH(Target, target);
        const QString file = prepare(target);
        // GIVEN an editor with a selection, saving, the save held after its first piece
        memo->SetText(threePieces());
        memo->SetSelection(2, 5);
        const EditorState before = EditorState::of(*memo);
        const test_support::HeldSaves held;
        memo->StartSaveText(file);
        QVERIFY(held.gate->WaitReached());
        // WHEN the user presses Escape, and the disk goes on
        QTest::keyClick(memo, Qt::Key_Escape);
        held.gate->Open();
        QVERIFY(test_support::WaitForOperations(*memo));
        // THEN a save that could stop did, at the next piece, the file as it was and no new file
        // left beside it; a rewrite in place, already begun, finished with the new bytes whole
        const bool stoppable = target != Target::RewrittenInPlace;
        QCOMPARE(held.pieces->load(), stoppable ? 1 : 3);
        QCOMPARE(memo->SaveOperation().Outcome().kind(),
                 stoppable ? TOutcome::Kind::Cancelled : TOutcome::Kind::Done);
        QCOMPARE(entries(), entriesAfter(target, !stoppable));
        if (target == Target::ReplacedByRename)
            QCOMPARE(readFile(file), kOld);
        if (!stoppable)
            QVERIFY(readFile(file) == threePieces());
        // AND no box, the status bar empty, the editor unchanged and editable again
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(statusBar()->currentMessage(), QString());
        QCOMPARE(EditorState::of(*memo), before);
        QTest::keyClick(memo, Qt::Key_A);
        QVERIFY(memo->Text().startsWith("xxax"));
    }

    void aSaveThatLastsShowsItsProgressAndTheWindowLives() {
        // GIVEN a shown window whose editor is repainted and a timer, both counted
        const test_support::PaintCounter paints(memo->viewport());
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        // AND a save to a slow disk, held after its first piece
        memo->SetText(threePieces());
        const test_support::HeldSaves held;
        memo->StartSaveText(path(QStringLiteral("big.cgi")));
        QVERIFY(held.gate->WaitReached());
        // WHEN the window is asked to repaint and the timer runs
        const int paintsBefore = paints.Count();
        timer.start(10);
        memo->viewport()->update();
        // THEN the event loop runs while the bytes are written: the timer fires, the editor
        // paints, and the status bar tells the file and the share written
        QTRY_VERIFY(ticks > 1 && paints.Count() > paintsBefore);
        QTRY_COMPARE(statusBar()->currentMessage(), QStringLiteral("Saving big.cgi: 33 %"));
        QVERIFY(memo->SaveOperation().IsRunning());
        // AND once the disk has taken every piece, the file is whole and the status bar empty
        held.gate->Open();
        QVERIFY(test_support::WaitForOperations(*memo));
        QVERIFY(readFile(path(QStringLiteral("big.cgi"))) == threePieces());
        QCOMPARE(statusBar()->currentMessage(), QString());
        QCOMPARE(memo->SaveOperation().Outcome().kind(), TOutcome::Kind::Done);
        QCOMPARE(boxes.texts(), QStringList());
    }

    void theWindowTellsTheOutcomeItIsGiven_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("told");
        const QString backup = QStringLiteral("A backup left by an interrupted save of %1 exists: "
                                              "%2. It holds the file's bytes from before that "
                                              "save; copy it over the file to get them back, or "
                                              "delete it.");
        QTest::newRow("done: the file's backups")
            << "t.cgi" << false << int(TOutcome::Kind::Done) << QStringList{backup};
        QTest::newRow("cancelled: nothing")
            << "t.cgi" << true << int(TOutcome::Kind::Cancelled) << QStringList{};
        QTest::newRow("failed: the error box")
            << "nowhere/t.cgi" << false << int(TOutcome::Kind::Failed)
            << QStringList{QStringLiteral("Cannot create file %1.")};
    }
    void theWindowTellsTheOutcomeItIsGiven() {
        QFETCH(QString, name);
        QFETCH(bool, cancel);
        QFETCH(int, outcome);
        QFETCH(QStringList, told);
        // GIVEN a file with a backup that a killed save left beside it
        const QString file = QDir(folder->path()).canonicalPath() + QLatin1Char('/') + name;
        const QString backup = QFileInfo(file).path() + QStringLiteral("/.t.cgi.") +
                               QString::fromLocal8Bit(program_invocation_short_name) +
                               QStringLiteral("-backup");
        writeFile(path(QStringLiteral("t.cgi")), kOld);
        writeFile(path(QStringLiteral(".t.cgi.")) +
                      QString::fromLocal8Bit(program_invocation_short_name) +
                      QStringLiteral("-backup"),
                  "the bytes before a save that was killed");
        // WHEN a save of it ends as the row has it
        memo->SetText("new\r\n");
        {
            const test_support::HeldSaves held;
            memo->StartSaveText(file);
            if (cancel) {
                QVERIFY(held.gate->WaitReached());
                QTest::keyClick(memo, Qt::Key_Escape);
            }
            held.gate->Open();
            QVERIFY(test_support::WaitForOperations(*memo));
        }
        // THEN the window shows what that outcome calls for, after the save has ended
        QCOMPARE(int(memo->SaveOperation().Outcome().kind()), outcome);
        for (QString& text : told)
            text = text.contains(QLatin1String("%2")) ? text.arg(file, backup) : text.arg(file);
        QCOMPARE(boxes.texts(), told);
        QCOMPARE(statusBar()->currentMessage(), QString());
    }

    void closingDuringASaveEndsOnceTheFileIsWhole_data() {
        QTest::addColumn<Target>("target");
        QTest::newRow("a replacement by rename") << Target::ReplacedByRename;
        QTest::newRow("a rewrite in place") << Target::RewrittenInPlace;
    }
    void closingDuringASaveEndsOnceTheFileIsWhole() {
        QFETCH(Target, target);
        const QString file = prepare(target);
        // GIVEN a save held after its first piece
        memo->SetText(threePieces());
        const test_support::HeldSaves held;
        memo->StartSaveText(file);
        QVERIFY(held.gate->WaitReached());
        // WHEN the window is closed
        form->close();
        // THEN it stays until the save has ended, asking nothing
        QVERIFY(form->isVisible());
        held.gate->Open();
        QTRY_VERIFY(!form->isVisible());
        QVERIFY(!memo->SaveOperation().IsRunning());
        QCOMPARE(boxes.texts(), QStringList());
        // AND the file on disk is whole: the old one, no temporary beside it, where the save
        // could be abandoned; the new one where it was being rewritten in place
        QCOMPARE(entries(), entriesAfter(target, true));
        if (target == Target::ReplacedByRename)
            QCOMPARE(readFile(file), kOld);
        else
            QVERIFY(readFile(file) == threePieces());
    }
};

QTEST_MAIN(TestSaveInBackground)
#include "tst_save_in_background.moc"

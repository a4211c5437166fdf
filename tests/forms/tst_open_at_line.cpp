// SPDX-License-Identifier: GPL-3.0-or-later
// A script opened at a line, as the command line asks with +LINE or FILE:LINE: once the load is
// done the caret is at the start of that line and the line is on the screen; a load that is
// cancelled or fails leaves the caret where it was, and the line goes with that load.
#include "platform/shell/application.h"
#include "support/box_recorder.h"
#include "support/current_scratch_folder.h"
#include "support/file_bytes.h"
#include "support/load_wait.h"
#include "support/main_form_fixture.h"

#include <QFile>
#include <QtTest>
#include <limits>

using platform::TApplication;
using test_support::writeFile;

namespace {

// Lines numbered as a Perl message numbers them, so a wrong line shows which one it was.
QByteArray numberedLines(int count, const char* lineBreak) {
    QByteArray text;
    for (int line = 1; line <= count; ++line)
        text += "print \"line " + QByteArray::number(line) + "\";" + lineBreak;
    return text;
}

} // namespace

class TestOpenAtLine : public test_support::MainFormFixture {
    Q_OBJECT

private:
    std::unique_ptr<test_support::CurrentScratchFolder> folder;
    test_support::BoxRecorder boxes;

    long sci(unsigned int message, unsigned long wParam = 0) const {
        return platform::TScintillaMessages(*memo)(message, wParam);
    }
    long caretLine() const {
        return sci(QsciScintillaBase::SCI_LINEFROMPOSITION,
                   static_cast<unsigned long>(memo->SelStart()));
    }
    long lineStart(long line) const {
        return sci(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    }
    // Whether the caret's line is among those the editor shows now.
    bool caretLineOnScreen() const {
        const long first = sci(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
        const long shown = sci(QsciScintillaBase::SCI_LINESONSCREEN);
        return caretLine() >= first && caretLine() < first + shown;
    }

    // Opens `name` as the command line does, and lets the load end as the window ends it.
    void openAtLine(const char* name, qsizetype line) {
        TApplication::Guard([&] { form->OpenFile(name, line); });
        QVERIFY(test_support::WaitForOperations(*memo));
    }

    // The load File > Open starts once its dialog has accepted the name: done, with the caret
    // where a load leaves it.
    void loadAsFileOpenDoes(const QString& path) {
        memo->StartLoadText(path);
        QVERIFY(test_support::WaitForOperations(*memo));
        QCOMPARE(memo->LoadOperation().Outcome().kind(), platform::TOutcome::Kind::Done);
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(sci(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 0L);
    }

private slots:
    void init() {
        folder = std::make_unique<test_support::CurrentScratchFolder>();
        QVERIFY(folder->isValid());
        boxes.clear();
        writeFile(folder->filePath("long.cgi"), numberedLines(400, "\n"));
        writeFile(folder->filePath("unended.cgi"), "print 1;\nprint 2;\nprint 3;");
        writeFile(folder->filePath("empty.cgi"), "");
        buildMainForm();
        QVERIFY(showMainForm());
    }
    void cleanup() {
        destroyForms();
        folder.reset();
    }

    void aDoneLoadShowsTheLineAtItsStart_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<qsizetype>("line");
        // Counted from 1, as asked.
        QTest::addColumn<long>("caretLine");
        QTest::newRow("the first line") << QByteArray("long.cgi") << qsizetype(1) << 1L;
        QTest::newRow("a line far below the first screen")
            << QByteArray("long.cgi") << qsizetype(250) << 250L;
        QTest::newRow("the last line") << QByteArray("long.cgi") << qsizetype(400) << 400L;
        // The empty line after the final break is no line of the file.
        QTest::newRow("one past the end: the last line")
            << QByteArray("long.cgi") << qsizetype(401) << 400L;
        QTest::newRow("more than any text has: the last line")
            << QByteArray("long.cgi") << std::numeric_limits<qsizetype>::max() << 400L;
        QTest::newRow("past the end of a text without a final break")
            << QByteArray("unended.cgi") << qsizetype(9) << 3L;
        QTest::newRow("an empty file") << QByteArray("empty.cgi") << qsizetype(5) << 1L;
    }
    void aDoneLoadShowsTheLineAtItsStart() {
        QFETCH(QByteArray, name);
        QFETCH(qsizetype, line);
        QFETCH(long, caretLine);
        // GIVEN a window whose editor has its caret on the third line
        memo->SetText(numberedLines(5, "\r\n"));
        memo->SetSelection(lineStart(2) + 3, 4);
        // WHEN a script is opened at a line
        openAtLine(name.constData(), line);
        // THEN the load is done, and the caret is at the start of the line, nothing selected
        QCOMPARE(memo->LoadOperation().Outcome().kind(), platform::TOutcome::Kind::Done);
        QCOMPARE(boxes.captionedTexts(), QStringList());
        QCOMPARE(this->caretLine() + 1, caretLine);
        QCOMPARE(memo->SelStart(), lineStart(caretLine - 1));
        QCOMPARE(memo->SelLength(), 0);
        // AND that line is on the screen
        QVERIFY(caretLineOnScreen());
    }

    // Opening the text the editor already shows is done too, though nothing is loaded anew.
    void theSameTextAgainGoesToTheLine() {
        openAtLine("long.cgi", 0);
        openAtLine("long.cgi", 300);
        QCOMPARE(caretLine(), 299L);
        QVERIFY(caretLineOnScreen());
    }

    void withoutALineTheCaretIsAtTheStart() {
        openAtLine("long.cgi", 0);
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(sci(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 0L);
    }

    void aCancelledLoadLeavesTheCaretAndForgetsTheLine() {
        // GIVEN a long text in the editor, its caret at the start
        memo->SetText(numberedLines(400, "\r\n"));
        // WHEN a script is opened at a line and Escape is pressed before the load has ended
        TApplication::Guard([&] { form->OpenFile("long.cgi", 250); });
        QTest::keyClick(memo, Qt::Key_Escape);
        QVERIFY(test_support::WaitForOperations(*memo));
        // THEN the load was cancelled and the caret stayed at the start, the top on the screen
        QCOMPARE(memo->LoadOperation().Outcome().kind(), platform::TOutcome::Kind::Cancelled);
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(sci(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 0L);
        // AND the next load, one File > Open starts, leaves the caret at the start
        loadAsFileOpenDoes(folder->filePath("long.cgi"));
    }

    void aFailedLoadLeavesTheCaretAndForgetsTheLine_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("box");
        // Normalised to CR LF, the text outgrows the editor's room, which the file itself fits.
        QTest::newRow("refused: too large once read")
            << QByteArray("long.cgi") << QStringLiteral("Text exceeds memo capacity.");
        // The kernel gives no byte of the process's memory at its address 0: the read fails. The
        // box names the file the link leads to.
        QTest::newRow("failed: the read fails")
            << QByteArray("/proc/self/mem") << QStringLiteral("Cannot open file /proc/%1/mem.");
    }
    void aFailedLoadLeavesTheCaretAndForgetsTheLine() {
        QFETCH(QByteArray, name);
        QFETCH(QString, box);
        // GIVEN a long text in the editor, its caret at the start, and room for the file's bytes
        // but not for its CR LF breaks
        const QByteArray old = numberedLines(400, "\r\n");
        memo->SetText(old);
        memo->SetCapacity(QFileInfo(folder->filePath("long.cgi")).size() + 100);
        // WHEN a script is opened at a line and the load fails
        openAtLine(name.constData(), 250);
        // THEN the error box says why, the text is as it was, the caret still at the start
        QVERIFY(!memo->LoadOperation().Outcome().IsDone());
        QVERIFY(!memo->LoadOperation().Outcome().IsCancelled());
        QCOMPARE(boxes.captionedTexts(), QStringList{test_support::BoxRecorder::captioned(
                                             box.arg(QCoreApplication::applicationPid()))});
        QCOMPARE(memo->Text(), old);
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(sci(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 0L);
        // AND the next load, one File > Open starts, leaves the caret at the start
        memo->SetCapacity(platform::kMemoCapacity);
        loadAsFileOpenDoes(folder->filePath("long.cgi"));
    }
};

QTEST_MAIN(TestOpenAtLine)
#include "platform/scintilla/scintilla_messages.h"
#include "tst_open_at_line.moc"

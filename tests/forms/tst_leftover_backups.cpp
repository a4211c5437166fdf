// SPDX-License-Identifier: GPL-3.0-or-later
// The files that saves which never ended left behind (whole backups, unfinished backups, new
// files that never took the file's name) are named to the user when the file is opened or saved
// again, in one message box after the open or the save, which goes on as usual, each kind with
// what it holds and what the user may do with it. Nothing planted at such a name counts, and a
// save that ends well says nothing of its own files.
#include "support/box_recorder.h"
#include "support/current_scratch_folder.h"
#include "support/editor_state.h"
#include "support/file_bytes.h"
#include "support/load_wait.h"
#include "support/main_form_fixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

using test_support::BoxRecorder;
using test_support::EditorState;
using test_support::readFile;
using test_support::writeFile;

namespace {

const QByteArray kOld = "#!/usr/bin/perl\r\nprint \"old\";\r\n";
const QByteArray kStartText = "#!/usr/bin/perl\r\n";

QString programName() {
    return QString::fromLocal8Bit(program_invocation_short_name);
}

QString besideName(const QString& file, int attempt) {
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    return file.left(slash + 1) + QLatin1Char('.') + file.mid(slash + 1) + QLatin1Char('.') +
           programName() + QStringLiteral("-backup") +
           (attempt == 0 ? QString() : QStringLiteral("-%1").arg(attempt));
}

QString unfinishedName(const QString& file) {
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    return file.left(slash + 1) + QLatin1Char('.') + file.mid(slash + 1) + QLatin1Char('.') +
           programName() + QStringLiteral("-unfinished-backup");
}

// A new file's name beside `file`, with `random` for its six letters or digits.
QString newFileName(const QString& file, const QString& random) {
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    return file.left(slash + 1) + QLatin1Char('.') + file.mid(slash + 1) + QLatin1Char('.') +
           random;
}

QString oneUnfinishedText(const QString& file, const QString& unfinished) {
    return QStringLiteral("An unfinished backup left by an interrupted save of %1 exists: %2. "
                          "That save stopped before it changed the file, and the copy may be "
                          "incomplete: do not copy it over the file. It can be deleted.")
        .arg(file, unfinished);
}

QString oneNewFileText(const QString& file, const QString& newFile) {
    return QStringLiteral("A new file left by an interrupted save of %1 exists: %2. It holds the "
                          "text that save was writing, perhaps only part of it; that save did not "
                          "change the file. Look at it, then keep it or delete it.")
        .arg(file, newFile);
}

QString oneBackupText(const QString& file, const QString& backup) {
    return QStringLiteral("A backup left by an interrupted save of %1 exists: %2. It holds the "
                          "file's bytes from before that save; copy it over the file to get them "
                          "back, or delete it.")
        .arg(file, backup);
}

} // namespace

class TestLeftoverBackups : public test_support::MainFormFixture {
    Q_OBJECT

private:
    std::unique_ptr<test_support::CurrentScratchFolder> folder;
    BoxRecorder boxes;
    QString file;
    QString state;

    void open() {
        form->OpenFile(QFile::encodeName(file));
        QVERIFY2(test_support::WaitForOperations(*memo), "the load did not end");
    }

    // Save As, the dialog answered with `file`.
    void saveAs() {
        QTimer::singleShot(0, form.get(), [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Save)
                ->click();
        });
        form->findChild<QAction*>(QStringLiteral("SaveAs1"))->trigger();
        QVERIFY2(test_support::WaitForOperations(*memo), "the save did not end");
    }

    void run(const QString& command) {
        if (command == QLatin1String("open"))
            open();
        else
            saveAs();
    }

    static void addCommands() {
        QTest::addColumn<QString>("command");
        QTest::newRow("open") << QStringLiteral("open");
        QTest::newRow("save") << QStringLiteral("save");
    }

private slots:
    void init() {
        folder = std::make_unique<test_support::CurrentScratchFolder>();
        QVERIFY(folder->isValid());
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("state/") + programName()));
        state = folder->filePath(QStringLiteral("state/") + programName());
        qputenv("XDG_STATE_HOME", folder->filePath(QStringLiteral("state")).toLocal8Bit());
        file = QDir(folder->path()).canonicalPath() + QStringLiteral("/t.cgi");
        writeFile(file, kOld);
        boxes.clear();
        buildMainForm();
    }
    void cleanup() {
        destroyForms();
        qunsetenv("XDG_STATE_HOME");
        folder.reset();
    }

    void oneBackupIsNamedAfterTheCommand_data() { addCommands(); }
    void oneBackupIsNamedAfterTheCommand() {
        QFETCH(QString, command);
        const QString backup = besideName(file, 3);
        writeFile(backup, "the bytes before a save that was killed");
        run(command);
        QCOMPARE(boxes.captionedTexts(),
                 QStringList{BoxRecorder::captioned(oneBackupText(file, backup))});
        // The command itself went on as usual, and the backup is the user's to keep or delete.
        QCOMPARE(memo->Text(), command == QLatin1String("open") ? kOld : kStartText);
        QCOMPARE(readFile(file), memo->Text());
        QCOMPARE(readFile(backup), QByteArray("the bytes before a save that was killed"));
    }

    void backupsBesideAndInTheStateFolderShareOneBox_data() { addCommands(); }
    void backupsBesideAndInTheStateFolderShareOneBox() {
        QFETCH(QString, command);
        const QString beside = besideName(file, 0);
        QString escaped = file;
        escaped.replace(QLatin1Char('%'), QStringLiteral("%25"))
            .replace(QLatin1Char('/'), QStringLiteral("%2F"));
        const QString inState = state + QLatin1Char('/') + escaped + QStringLiteral(".backup");
        writeFile(beside, "one");
        writeFile(inState, "two");
        run(command);
        QCOMPARE(boxes.captionedTexts(),
                 QStringList{BoxRecorder::captioned(
                     QStringLiteral("Backups left by interrupted saves of %1 exist:\n"
                                    "%2\n%3\nEach holds the file's bytes from "
                                    "before its save; copy the one you want over "
                                    "the file to get them back, or delete them.")
                         .arg(file, beside, inState))});
    }

    // A backup cut short is never offered as the old bytes, and a new file is told as what it is.
    void eachKindIsToldAsWhatItHolds_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        for (const char* command : {"open", "save"}) {
            for (const char* kind : {"unfinished", "new file"}) {
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 %2").arg(QLatin1String(command), QLatin1String(kind))))
                    << QString::fromLatin1(command) << QString::fromLatin1(kind);
            }
        }
    }
    void eachKindIsToldAsWhatItHolds() {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        const bool unfinished = kind == QLatin1String("unfinished");
        const QString left =
            unfinished ? unfinishedName(file) : newFileName(file, QStringLiteral("aZ09bQ"));
        writeFile(left, "part of the bytes");
        run(command);
        QCOMPARE(boxes.captionedTexts(),
                 QStringList{BoxRecorder::captioned(unfinished ? oneUnfinishedText(file, left)
                                                               : oneNewFileText(file, left))});
        QCOMPARE(readFile(left), QByteArray("part of the bytes"));
    }

    // Every kind at once: one box, a paragraph for each, the lists one name a line.
    void everyKindSharesOneBox() {
        const QString backup = besideName(file, 0);
        const QString unfinished = unfinishedName(file);
        const QString first = newFileName(file, QStringLiteral("AAAAAA"));
        const QString second = newFileName(file, QStringLiteral("zzzzz9"));
        for (const QString& name : {backup, unfinished, first, second})
            writeFile(name, "left");
        open();
        QCOMPARE(boxes.captionedTexts(),
                 QStringList{BoxRecorder::captioned(
                     oneBackupText(file, backup) + QStringLiteral("\n\n") +
                     oneUnfinishedText(file, unfinished) + QStringLiteral("\n\n") +
                     QStringLiteral("New files left by interrupted saves of %1 exist:\n%2\n%3\n"
                                    "Each holds the text its save was writing, perhaps only part "
                                    "of it; those saves did not change the file. Look at them, "
                                    "then keep them or delete them.")
                         .arg(file, first, second))});
    }

    // Files of the same names that are not ours: links, FIFOs, files with another name too, files
    // of another user, and names that only look like a new file's.
    void strangersFilesOfTheSameNamesAreNone_data() { addCommands(); }
    void strangersFilesOfTheSameNamesAreNone() {
        QFETCH(QString, command);
        const QString elsewhere = folder->filePath(QStringLiteral("elsewhere"));
        writeFile(elsewhere, "not ours");
        QCOMPARE(::symlink(qPrintable(elsewhere), qPrintable(unfinishedName(file))), 0);
        QCOMPARE(::symlink(qPrintable(elsewhere),
                           qPrintable(newFileName(file, QStringLiteral("link00")))),
                 0);
        QCOMPARE(::mkfifo(qPrintable(newFileName(file, QStringLiteral("fifo00"))), 0600), 0);
        QCOMPARE(
            ::link(qPrintable(elsewhere), qPrintable(newFileName(file, QStringLiteral("hard00")))),
            0);
        for (const QString& lookalike :
             {QStringLiteral("short"), QStringLiteral("longer1"), QStringLiteral("ab-cd_")})
            writeFile(newFileName(file, lookalike), "a file of the user's own");
        if (::geteuid() == 0) {
            const QString theirs = newFileName(file, QStringLiteral("theirs"));
            writeFile(theirs, "someone else's");
            QCOMPARE(::chown(qPrintable(theirs), 12345, 12345), 0);
        }
        run(command);
        QCOMPARE(boxes.captionedTexts(), QStringList());
    }

    void linkAtABackupsNameIsNoBackup_data() { addCommands(); }
    void linkAtABackupsNameIsNoBackup() {
        QFETCH(QString, command);
        writeFile(folder->filePath(QStringLiteral("elsewhere")), "not a backup");
        QCOMPARE(::symlink(qPrintable(folder->filePath(QStringLiteral("elsewhere"))),
                           qPrintable(besideName(file, 0))),
                 0);
        run(command);
        QCOMPARE(boxes.captionedTexts(), QStringList());
    }

    // The save in place of a hard-linked file makes a backup of its own and removes it.
    void saveInPlaceSaysNothingOfItsOwnBackup() {
        QCOMPARE(::link(qPrintable(file), qPrintable(folder->filePath(QStringLiteral("b.cgi")))),
                 0);
        saveAs();
        QCOMPARE(boxes.captionedTexts(), QStringList());
        QCOMPARE(readFile(folder->filePath(QStringLiteral("b.cgi"))), memo->Text());
    }

    // A save that fails shows its error first, then the backups.
    void failedSaveShowsItsErrorThenTheBackups() {
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
        const QString backup = besideName(file, 0);
        writeFile(backup, "older bytes");
        saveAs();
        QCOMPARE(
            boxes.captionedTexts(),
            (QStringList{BoxRecorder::captioned(QStringLiteral("Cannot create file %1.").arg(file)),
                         BoxRecorder::captioned(oneBackupText(file, backup))}));
        QCOMPARE(readFile(file), kOld);
    }

    // A load cancelled before it ended opened nothing to tell about, and changed nothing.
    void cancelledLoadSaysNothingAndLeavesTheEditor() {
        // GIVEN a file with a backup beside it, and an editor with a selection
        writeFile(besideName(file, 0), "older bytes");
        memo->SetSelection(1, 4);
        const EditorState before = EditorState::of(*memo);
        // WHEN the file is opened and Escape pressed before the load has ended
        form->OpenFile(QFile::encodeName(file));
        QTest::keyClick(memo, Qt::Key_Escape);
        QVERIFY(test_support::WaitForOperations(*memo));
        // THEN the load's outcome says it was cancelled, no box shows, and the editor is as it was
        QCOMPARE(memo->LoadOperation().Outcome().kind(), platform::TOutcome::Kind::Cancelled);
        QCOMPARE(boxes.captionedTexts(), QStringList());
        QCOMPARE(EditorState::of(*memo), before);
    }

    // Names in the box are shown as the error box shows them: a line break in a name is no line
    // break in the message.
    void namesAreShownEscaped() {
        const QString odd =
            file.left(file.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("a\nb.cgi");
        writeFile(odd, kOld);
        writeFile(besideName(odd, 0), "older bytes");
        file = odd;
        open();
        QCOMPARE(boxes.texts().size(), 1);
        const QString& shown = boxes.texts().front();
        QVERIFY2(!shown.contains(QLatin1Char('\n')), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("a\\nb.cgi")), qPrintable(shown));
    }
};

QTEST_MAIN(TestLeftoverBackups)
#include "tst_leftover_backups.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Open and Save As from the File menu and the toolbar, with the dialogs answered as a user would
// and every failure caught in the error box.
#include "platform/controls/buttons.h"
#include "platform/dialogs/file_dialogs.h"
#include "support/box_recorder.h"
#include "support/current_scratch_folder.h"
#include "support/file_bytes.h"
#include "support/load_wait.h"
#include "support/main_form_fixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>
#include <unistd.h>

using platform::TFileDialog;

using test_support::readFile;
using test_support::writeFile;

namespace {

const QByteArray kStartText = "#!/usr/bin/perl\r\n";

// What the user did in the file dialog that a command showed.
struct DialogSeen {
    QString name; // objectName of the dialog, empty when none was shown
    QString startName;
    int count = 0;
    bool leftOpen = false;
};

} // namespace

class TestFileCommands : public test_support::MainFormFixture {
    Q_OBJECT

private:
    std::unique_ptr<test_support::CurrentScratchFolder> folder;
    DialogSeen dialogSeen;
    test_support::BoxRecorder boxes;

    QString path(const QString& name) const { return folder->filePath(name); }

    // Fires a command the way the user does: a menu item is triggered, a button clicked.
    void fire(const QString& control) {
        if (auto* item = form->findChild<QAction*>(control))
            item->trigger();
        else if (auto* button = form->findChild<platform::TSpeedButton*>(control))
            button->click();
        else
            QFAIL(qPrintable(QStringLiteral("no control ") + control));
    }

    // Answers the file dialog the next command shows: types `name` and accepts it, or cancels
    // when `name` is empty. What was shown is kept in dialogSeen.
    void answerNextDialog(const QString& name) {
        QTimer::singleShot(0, form.get(), [this, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++dialogSeen.count;
            for (const TFileDialog* component : form->findChildren<TFileDialog*>()) {
                if (component->Window() == dialog)
                    dialogSeen.name = component->objectName();
            }
            auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            dialogSeen.startName = nameField->text();
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            nameField->setText(name);
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            buttons
                ->button(dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                         : QDialogButtonBox::Save)
                ->click();
            // A name the dialog does not take (a folder is entered instead) must not leave the
            // test waiting on an open dialog.
            if (dialog->isVisible()) {
                dialogSeen.leftOpen = true;
                dialog->reject();
            }
        });
    }

    void runCommand(const QString& control, const QString& answer) {
        answerNextDialog(answer);
        fire(control);
        QVERIFY2(!dialogSeen.leftOpen, "the dialog did not take the name");
        QVERIFY2(test_support::WaitForOperations(*memo), "the load did not end");
    }

    static QString dialogOf(const QString& control) {
        return control == QLatin1String("Open1") || control == QLatin1String("SpeedButton2")
                   ? QStringLiteral("OpenDialog1")
                   : QStringLiteral("SaveDialog1");
    }

private slots:
    void init() {
        folder = std::make_unique<test_support::CurrentScratchFolder>();
        QVERIFY(folder->isValid());
        dialogSeen = {};
        boxes.clear();
        buildMainForm();
    }
    void cleanup() {
        destroyForms();
        folder.reset();
    }

    void openLoadsTheChosenScriptWithCrLf_data() {
        addMenuItemAndButtonRows("Open1", "SpeedButton2");
    }
    void openLoadsTheChosenScriptWithCrLf() {
        QFETCH(QString, control);
        // GIVEN a script with Unix line ends
        writeFile(path("unix.cgi"), "#!/usr/bin/perl\nprint \"caf\xc3\xa9\\n\";\n");
        // WHEN it is opened through the open dialog
        runCommand(control, path("unix.cgi"));
        // THEN the editor holds it with CR LF line ends, caret at the start, and no box
        QCOMPARE(dialogSeen.name, QStringLiteral("OpenDialog1"));
        QCOMPARE(memo->Text(), QByteArray("#!/usr/bin/perl\r\nprint \"caf\xc3\xa9\\n\";\r\n"));
        QCOMPARE(memo->SelStart(), 0);
        QVERIFY(boxes.isEmpty());
    }

    void saveAsWritesTheEditorsBytes_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("newFirst");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("SaveAs1 after start-up") << "SaveAs1" << false << kStartText;
        QTest::newRow("SpeedButton3 after start-up") << "SpeedButton3" << false << kStartText;
        QTest::newRow("SaveAs1 after New") << "SaveAs1" << true << QByteArray("#!/usr/bin/perl");
        QTest::newRow("SpeedButton3 after New")
            << "SpeedButton3" << true << QByteArray("#!/usr/bin/perl");
    }
    void saveAsWritesTheEditorsBytes() {
        QFETCH(QString, control);
        QFETCH(bool, newFirst);
        QFETCH(QByteArray, bytes);
        if (newFirst)
            fire(QStringLiteral("New1"));
        // GIVEN an existing file of that name
        writeFile(path("script"), "old text that is longer than the header\r\n");
        // WHEN the text is saved over it, under a name without extension
        runCommand(control, QStringLiteral("script"));
        // THEN the file holds exactly the editor's bytes, with no question and no box
        QCOMPARE(dialogSeen.name, QStringLiteral("SaveDialog1"));
        QCOMPARE(readFile(path("script")), bytes);
        QCOMPARE(memo->Text(), bytes);
        QVERIFY(boxes.isEmpty());
    }

    void cancelChangesNothing_data() {
        QTest::addColumn<QString>("control");
        for (const char* control : {"Open1", "SpeedButton2", "SaveAs1", "SpeedButton3"})
            QTest::newRow(control) << QString::fromLatin1(control);
    }
    void cancelChangesNothing() {
        QFETCH(QString, control);
        memo->SetSelection(2, 3);
        // WHEN the dialog is cancelled
        runCommand(control, QString());
        // THEN the editor, the folder and the dialog's memory are as they were
        QCOMPARE(dialogSeen.name, dialogOf(control));
        QCOMPARE(memo->Text(), kStartText);
        QCOMPARE(memo->SelStart(), 2);
        QCOMPARE(memo->SelLength(), 3);
        QCOMPARE(QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        QCOMPARE(form->findChild<TFileDialog*>(dialogOf(control))->FileName(), QString());
        QVERIFY(boxes.isEmpty());
    }

    void failuresAreReportedInTheErrorBox_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("Open1, name that does not exist")
            << QStringLiteral("Open1") << QStringLiteral("missing.cgi")
            << QStringLiteral("Cannot open file %1.");
        QTest::newRow("SpeedButton2, over capacity")
            << QStringLiteral("SpeedButton2") << QStringLiteral("big.cgi")
            << QStringLiteral("Text exceeds memo capacity.");
        QTest::newRow("SaveAs1, read-only file")
            << QStringLiteral("SaveAs1") << QStringLiteral("readonly.cgi")
            << QStringLiteral("Cannot create file %1.");
        QTest::newRow("SpeedButton3, missing folder")
            << QStringLiteral("SpeedButton3") << QStringLiteral("nowhere/new.cgi")
            << QStringLiteral("Cannot create file %1.");
    }
    void failuresAreReportedInTheErrorBox() {
        QFETCH(QString, control);
        QFETCH(QString, target);
        QFETCH(QString, message);
        // GIVEN the fixtures: a file over a small capacity, a read-only script
        writeFile(path("big.cgi"), "0123456789");
        memo->SetCapacity(9);
        const QByteArray readOnlyBytes("#!/usr/bin/perl\r\nprint 'keep';\r\n");
        writeFile(path("readonly.cgi"), readOnlyBytes);
        QVERIFY(QFile::setPermissions(path("readonly.cgi"), QFile::ReadOwner | QFile::ReadGroup));
        // AND an editor with a selection
        memo->SetSelection(1, 4);
        // WHEN the command fails
        runCommand(control, path(target));
        // THEN one error box, captioned with the application title, says why
        QCOMPARE(boxes.captionedTexts(),
                 QStringList{test_support::BoxRecorder::captioned(
                     message.contains(QLatin1String("%1")) ? message.arg(path(target)) : message)});
        // AND the editor and the files are as they were
        QCOMPARE(memo->Text(), kStartText);
        QCOMPARE(memo->SelStart(), 1);
        QCOMPARE(memo->SelLength(), 4);
        QCOMPARE(readFile(path("readonly.cgi")), readOnlyBytes);
        QVERIFY(!QFileInfo::exists(path("nowhere")));
    }

    void openOfAFileThatMayNeverAnswerKeepsTheWindowAlive() {
        // /proc/kmsg, read as root, has no end: each read waits for the system to log
        // something, or says "try again" at once when the file was opened without blocking.
        if (::geteuid() != 0 || !QFileInfo(QStringLiteral("/proc/kmsg")).isReadable())
            QSKIP("needs root and a readable /proc/kmsg");
        // Linked from the test's folder, so that the dialog's completer does not list /proc.
        QVERIFY(QFile::link(QStringLiteral("/proc/kmsg"), path("kmsg.cgi")));
        auto* statusBar = form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        QVERIFY(statusBar);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        memo->SetSelection(1, 4);
        const QByteArray before = memo->Text();
        // GIVEN an Open of that file
        answerNextDialog(path("kmsg.cgi"));
        fire(QStringLiteral("Open1"));
        // WHEN the window goes on
        // THEN it either refuses the file in the error box or shows the load's progress
        const QString progress = QStringLiteral("Opening kmsg.cgi: 0 %");
        QTRY_VERIFY_WITH_TIMEOUT(
            boxes.texts().size() == 1 || statusBar->currentMessage() == progress, 10000);
        if (!boxes.isEmpty()) {
            QCOMPARE(boxes.texts(),
                     QStringList{QStringLiteral("Cannot open file %1.").arg(path("kmsg.cgi"))});
        } else {
            // AND Escape cancels it at once
            QVERIFY(memo->LoadOperation().IsRunning());
            QTest::keyClick(memo, Qt::Key_Escape);
            QVERIFY(boxes.isEmpty());
        }
        // AND the load is over, the status bar empty and the editor as it was
        QVERIFY(!memo->LoadOperation().IsRunning());
        QCOMPARE(statusBar->currentMessage(), QString());
        QCOMPARE(memo->Text(), before);
        QCOMPARE(memo->SelStart(), 1);
        QCOMPARE(memo->SelLength(), 4);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void openOfALargeScriptLeavesTheStatusBarEmpty() {
        // GIVEN a script of many pieces
        const QByteArray line = "print \"a line of a large script\";\n";
        writeFile(path("large.cgi"), line.repeated(24 * 1024 * 1024 / line.size()));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // WHEN it is opened
        runCommand(QStringLiteral("Open1"), path("large.cgi"));
        // THEN it is all there, and the status bar is empty again
        QCOMPARE(memo->TextLength(), (line.size() + 1) * (24 * 1024 * 1024 / line.size()));
        QCOMPARE(form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(),
                 QString());
        QVERIFY(boxes.isEmpty());
    }

    void eachDialogRemembersItsOwnLastName() {
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("site")));
        writeFile(path("site/first.pl"), "print 1;\n");
        // GIVEN a script was opened from the menu in another folder
        runCommand(QStringLiteral("Open1"), path("site/first.pl"));
        QCOMPARE(memo->Text(), QByteArray("print 1;\r\n"));
        // WHEN Open is used again from the toolbar
        runCommand(QStringLiteral("SpeedButton2"), QString());
        // THEN the same dialog starts with that file's name
        QCOMPARE(dialogSeen.name, QStringLiteral("OpenDialog1"));
        QCOMPARE(dialogSeen.startName, QStringLiteral("first.pl"));
        // AND Save As starts with an empty name, in that folder as the current one
        runCommand(QStringLiteral("SaveAs1"), QStringLiteral("second.pl"));
        QCOMPARE(dialogSeen.startName, QString());
        QCOMPARE(readFile(path("site/second.pl")), QByteArray("print 1;\r\n"));
        QCOMPARE(dialogSeen.count, 3);
    }
};

QTEST_MAIN(TestFileCommands)
#include "tst_file_commands.moc"

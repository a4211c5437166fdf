// SPDX-License-Identifier: GPL-3.0-or-later
// While a load, a paste or a save runs, no command reaches the text it is about to replace or is
// writing, from any window and by any route: the About box's keys, the find dialog's Find Next, a
// template or toolbar button, a menu item, a menu key, F10, the editor's own clipboard keys, the
// middle button and a dropped file. They are refused, not queued, and each works again once the
// operation has ended. Escape ends a running paste, and the window tells what the paste's outcome
// says, nothing more.
#include "platform/controls/buttons.h"
#include "platform/dialogs/find_dialog.h"
#include "platform/shell/application.h"
#include "support/box_recorder.h"
#include "support/file_bytes.h"
#include "support/held_load.h"
#include "support/held_paste.h"
#include "support/held_save.h"
#include "support/load_wait.h"
#include "support/main_form_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace {

// The operations a command may come during.
enum class Operation { Load, Paste, Save };

// The ways a command comes while an operation runs.
enum class Command {
    AltFThenSInTheAboutBox,
    FindNextInTheFindDialog,
    TemplateButton,
    ToolbarButton,
    MenuItem,
    MenuKeyInTheEditor,
    F10,
    ShiftInsert,
    CtrlInsert,
    ShiftDelete,
    MiddleClick,
    DroppedFile
};

const QByteArray kOldText = "old: print here\r\n";
const QByteArray kNewText = "new:\r\nprint there\r\n";
// What another program's text, pasted over the selection "old", leaves.
const QByteArray kPastedText("NEW\0\xff\r\n", 7);
const QByteArray kTextAfterPaste = kPastedText + kOldText.mid(3);

// Longer than the About box's forwarding waits for the main window before it opens the menu
// anyway: a menu the key opens is visible by then.
constexpr int kMenuWaitMs = 1500;

} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(platform::TForeignTextRead::Outcome)
Q_DECLARE_METATYPE(platform::TOutcome::Kind)

class TestCommandsDuringLoad : public test_support::MainFormFixture {
    Q_OBJECT

private:
    std::shared_ptr<test_support::LoadGate> gate;
    std::optional<test_support::HeldSaves> heldSaves;
    QPointer<test_support::THeldRead> heldRead;
    QTemporaryDir folder;
    QStringList dialogsSeen;
    test_support::BoxRecorder boxesSeen;
    QStringList menusSeen;
    // The selection the commands act on, as it was when the command was given.
    QByteArray selectedBefore;

    // Notes every menu as it shows, however briefly: a key that opens one and the next that
    // closes it leave no open menu behind.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched))
            menusSeen << watched->objectName();
        return false;
    }

    // Notes every modal dialog as it shows and closes it, so that a command never blocks.
    void closeDialogsAsTheyShow() {
        auto* watch = new QTimer(form.get());
        connect(watch, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialogsSeen << QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        watch->start(20);
    }

    void activate(QWidget* window) {
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }

    // The command as the user gives it, where it is given.
    void give(Command command) {
        switch (command) {
        case Command::AltFThenSInTheAboutBox: {
            activate(aboutBox);
            QTest::keyClick(child<QPushButton>(aboutBox, "BitBtn1"), Qt::Key_F, Qt::AltModifier);
            auto* file = child<QMenu>("File1");
            if (QTest::qWaitFor([file] { return file->isVisible(); }, kMenuWaitMs))
                QTest::keyClick(file, Qt::Key_S);
            break;
        }
        case Command::FindNextInTheFindDialog: {
            auto* dialog = child<platform::TFindDialog>("FindDialog1");
            activate(dialog);
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton); // Find Next
            break;
        }
        case Command::TemplateButton:
            // As a screen reader presses it: straight to the button, past any key or mouse filter.
            child<platform::TSpeedButton>("SpeedButton12")->click();
            break;
        case Command::ToolbarButton: // New, clicked with the mouse
            QTest::mouseClick(child<platform::TSpeedButton>("SpeedButton1"), Qt::LeftButton);
            break;
        case Command::MenuItem:
            child<QAction>("New1")->trigger();
            break;
        case Command::MenuKeyInTheEditor:
            keyInTheEditor(Qt::Key_V, Qt::ControlModifier);
            break;
        case Command::F10: {
            keyInTheEditor(Qt::Key_F10, Qt::NoModifier);
            // A menu that opened is closed again, so that the next step is not kept from the
            // window.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            break;
        }
        case Command::ShiftInsert:
            keyInTheEditor(Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Command::CtrlInsert:
            keyInTheEditor(Qt::Key_Insert, Qt::ControlModifier);
            break;
        case Command::ShiftDelete:
            keyInTheEditor(Qt::Key_Delete, Qt::ShiftModifier);
            break;
        case Command::MiddleClick:
            QTest::mouseClick(memo->viewport(), Qt::MiddleButton, {}, QPoint(2, 2));
            break;
        case Command::DroppedFile:
            drop(folder.filePath(QStringLiteral("dropped.cgi")));
            break;
        }
    }

    void keyInTheEditor(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        activate(form.get());
        memo->setFocus();
        QTest::keyClick(memo, key, modifiers);
    }

    // A file dragged from a file manager and dropped on the editor.
    void drop(const QString& file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &dropped);
    }

    // Starts the operation and holds it in the middle of its work; false when it never got
    // there.
    [[nodiscard]] bool startHeld(Operation operation) {
        switch (operation) {
        case Operation::Load:
            memo->StartLoadFrom(test_support::HeldSource(kNewText, gate));
            return gate->WaitReached();
        case Operation::Paste:
            startHeldPaste();
            return running(operation);
        case Operation::Save:
            heldSaves.emplace();
            gate = heldSaves->gate;
            memo->StartSaveText(folder.filePath(QStringLiteral("saved.cgi")));
            return gate->WaitReached();
        }
        return false;
    }
    void startHeldPaste() {
        test_support::HeldPaste paste;
        heldRead = paste.held;
        memo->StartPasteFrom(std::move(paste.read));
    }
    // Lets the held operation go on to a good end.
    void letEndWell(Operation operation) {
        if (operation == Operation::Paste && heldRead)
            heldRead->Finish(platform::TForeignTextRead::Outcome::Read, kPastedText);
        gate->Open();
    }
    bool running(Operation operation) const {
        switch (operation) {
        case Operation::Load:
            return memo->LoadOperation().IsRunning();
        case Operation::Paste:
            return memo->PasteOperation().IsRunning();
        case Operation::Save:
            return memo->SaveOperation().IsRunning();
        }
        return false;
    }
    // What the editor holds once the operation has ended well.
    static QByteArray textAfter(Operation operation) {
        switch (operation) {
        case Operation::Load:
            return kNewText;
        case Operation::Paste:
            return kTextAfterPaste;
        case Operation::Save:
            break;
        }
        return kOldText;
    }
    // The editor with a selection, the About box and the find dialog open beside it, the
    // clipboard and the primary selection holding text to paste.
    void setUpTheWindows() {
        memo->SetText(kOldText);
        memo->SetSelection(0, 3);
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        child<platform::TSpeedButton>("SpeedButton10")->click();
        QVERIFY(QTest::qWaitForWindowExposed(aboutBox));
        child<QAction>("Find1")->trigger();
        auto* find = child<platform::TFindDialog>("FindDialog1");
        QVERIFY(QTest::qWaitForWindowExposed(find));
        find->SetFindText(QStringLiteral("print"));
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(QStringLiteral("pasted"), QClipboard::Selection);
        selectedBefore = memo->SelText();
    }

    // Whether the command did what it does.
    bool worked(Command command) const {
        switch (command) {
        case Command::AltFThenSInTheAboutBox:
            return dialogsSeen.contains(QStringLiteral("QFileDialog"));
        case Command::FindNextInTheFindDialog:
            return memo->SelText() == "print";
        case Command::TemplateButton:
            return memo->Text().contains("print \"Something\\n\";");
        case Command::ToolbarButton:
        case Command::MenuItem:
            return memo->Text() == "#!/usr/bin/perl";
        case Command::MenuKeyInTheEditor:
        case Command::ShiftInsert:
        case Command::MiddleClick:
            return memo->Text().contains("pasted");
        case Command::F10:
            return menusSeen.contains(QStringLiteral("File1"));
        case Command::CtrlInsert:
            return QGuiApplication::clipboard()->text() == QString::fromLatin1(selectedBefore);
        case Command::ShiftDelete:
            return QGuiApplication::clipboard()->text() == QString::fromLatin1(selectedBefore) &&
                   !memo->Text().startsWith(selectedBefore);
        case Command::DroppedFile:
            return memo->Text() == "dropped\r\n";
        }
        return false;
    }

private slots:
    void init() {
        buildMainFormAndAboutBox();
        gate = std::make_shared<test_support::LoadGate>();
        QVERIFY(folder.isValid());
        QFile dropped(folder.filePath(QStringLiteral("dropped.cgi")));
        QVERIFY(dropped.open(QIODevice::WriteOnly) && dropped.write("dropped\n") == 8);
        dialogsSeen.clear();
        boxesSeen.clear();
        menusSeen.clear();
        qApp->installEventFilter(this);
        QVERIFY(showMainForm());
        closeDialogsAsTheyShow();
    }
    void cleanup() {
        qApp->removeEventFilter(this);
        if (heldRead)
            heldRead->Finish(platform::TForeignTextRead::Outcome::Failed);
        gate->Open();
        QVERIFY(test_support::WaitForOperations(*memo));
        heldSaves.reset();
        destroyForms();
    }

    void aCommandDuringAnOperationIsRefusedAndWorksAfterIt_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<Command>("command");
        const std::pair<const char*, Command> commands[] = {
            {"Alt+F then S in the About box", Command::AltFThenSInTheAboutBox},
            {"Find Next in the find dialog", Command::FindNextInTheFindDialog},
            {"a template button", Command::TemplateButton},
            {"a toolbar button", Command::ToolbarButton},
            {"File > New", Command::MenuItem},
            {"Ctrl+V in the editor", Command::MenuKeyInTheEditor},
            {"F10 in the editor", Command::F10},
            {"Shift+Insert in the editor", Command::ShiftInsert},
            {"Ctrl+Insert in the editor", Command::CtrlInsert},
            {"Shift+Delete in the editor", Command::ShiftDelete},
            {"the middle button in the editor", Command::MiddleClick},
            {"a file dropped on the editor", Command::DroppedFile}};
        for (const auto& [operation, name] :
             {std::pair{Operation::Load, "load"}, std::pair{Operation::Paste, "paste"},
              std::pair{Operation::Save, "save"}}) {
            for (const auto& [what, command] : commands)
                QTest::addRow("%s: %s", name, what) << operation << command;
        }
    }
    void aCommandDuringAnOperationIsRefusedAndWorksAfterIt() {
        QFETCH(Operation, operation);
        QFETCH(Command, command);
        if (command == Command::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("no primary selection on this platform");
        // GIVEN the About box and the find dialog open beside an editor with a selection
        setUpTheWindows();
        // AND the operation held in the middle of its work
        QVERIFY(startHeld(operation));
        // WHEN the command is given during the operation
        give(command);
        // THEN it did nothing: no menu, no dialog, no box, the old text and selection as they were
        QVERIFY(!worked(command));
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(menusSeen, QStringList());
        QCOMPARE(dialogsSeen, QStringList());
        QCOMPARE(boxesSeen.texts(), QStringList());
        QVERIFY(running(operation));
        QCOMPARE(memo->Text(), kOldText);
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(memo->SelLength(), 3);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("pasted"));
        // AND once the operation has ended well, the same command works
        letEndWell(operation);
        QVERIFY(test_support::WaitForOperations(*memo));
        QCOMPARE(memo->Text(), textAfter(operation));
        if (operation == Operation::Save)
            QCOMPARE(test_support::readFile(folder.filePath(QStringLiteral("saved.cgi"))),
                     kOldText);
        memo->SetSelection(0, 3);
        selectedBefore = memo->SelText();
        give(command);
        QTRY_VERIFY(worked(command));
    }

    // Escape in the window ends a running paste at once: the other program's text is let go, the
    // editor is as it was and its own again, and there is nothing to tell.
    void escapeEndsARunningPaste() {
        setUpTheWindows();
        startHeldPaste();
        QVERIFY(memo->PasteOperation().IsRunning());
        activate(form.get());
        QTest::keyClick(memo, Qt::Key_Escape);
        QVERIFY(!memo->PasteOperation().IsRunning());
        QCOMPARE(memo->PasteOperation().Outcome().kind(), platform::TOutcome::Kind::Cancelled);
        QVERIFY(!heldRead);
        QCOMPARE(memo->Text(), kOldText);
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(memo->SelLength(), 3);
        QCOMPARE(boxesSeen.texts(), QStringList());
        QTest::keyClick(memo, Qt::Key_Z);
        QCOMPARE(memo->Text(), "z" + kOldText.mid(3));
    }

    // However the other program's text comes, the window tells what the paste's outcome says:
    // a paste refused over the capacity says why, one that got nothing tells nothing. The text
    // that comes replaces the selection the paste began with, whatever was selected meanwhile.
    void theWindowTellsThePastesOutcome_data() {
        using ReadOutcome = platform::TForeignTextRead::Outcome;
        using Kind = platform::TOutcome::Kind;
        QTest::addColumn<ReadOutcome>("read");
        QTest::addColumn<Kind>("outcome");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("the whole text")
            << ReadOutcome::Read << Kind::Done << kTextAfterPaste << QStringList();
        QTest::newRow("more than the editor can take")
            << ReadOutcome::TooLarge << Kind::Refused << kOldText
            << QStringList{QStringLiteral("Text exceeds memo capacity.")};
        QTest::newRow("a program that sent nothing")
            << ReadOutcome::Failed << Kind::Failed << kOldText << QStringList();
    }
    void theWindowTellsThePastesOutcome() {
        QFETCH(platform::TForeignTextRead::Outcome, read);
        QFETCH(platform::TOutcome::Kind, outcome);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, boxes);
        // GIVEN a paste over the selection "old", running
        setUpTheWindows();
        startHeldPaste();
        memo->SetSelection(5, 5);
        // WHEN the other program's answer comes
        heldRead->Finish(read, kPastedText);
        QVERIFY(test_support::WaitForOperations(*memo));
        // THEN the text, the outcome and the boxes are as it says
        QCOMPARE(memo->PasteOperation().Outcome().kind(), outcome);
        QCOMPARE(memo->Text(), text);
        QCOMPARE(boxesSeen.texts(), boxes);
    }
};

// The application object of the program itself, whose error box the commands report through.
int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestCommandsDuringLoad test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commands_during_load.moc"

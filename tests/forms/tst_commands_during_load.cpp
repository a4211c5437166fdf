// SPDX-License-Identifier: GPL-3.0-or-later
// While a load runs, no command reaches the text it is about to replace, from any window: the
// About box's keys, the find dialog's Find Next, a template button, a menu item and a menu key.
// They are refused, not queued, and each works again once the load has ended.
#include "platform/controls/buttons.h"
#include "platform/dialogs/find_dialog.h"
#include "platform/shell/application.h"
#include "support/box_recorder.h"
#include "support/held_load.h"
#include "support/load_wait.h"
#include "support/main_form_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// The ways a command comes while the text is loading.
enum class Command {
    AltFThenSInTheAboutBox,
    FindNextInTheFindDialog,
    TemplateButton,
    MenuItem,
    MenuKeyInTheEditor
};

const QByteArray kOldText = "old: print here\r\n";
const QByteArray kNewText = "new:\r\nprint there\r\n";

// Longer than the About box's forwarding waits for the main window before it opens the menu
// anyway: a menu the key opens is visible by then.
constexpr int kMenuWaitMs = 1500;

} // namespace

Q_DECLARE_METATYPE(Command)

class TestCommandsDuringLoad : public test_support::MainFormFixture {
    Q_OBJECT

private:
    std::shared_ptr<test_support::LoadGate> gate;
    QStringList dialogsSeen;
    test_support::BoxRecorder boxesSeen;
    QStringList menusSeen;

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
            activate(aboutBox.get());
            QTest::keyClick(child<QPushButton>(aboutBox.get(), "BitBtn1"), Qt::Key_F,
                            Qt::AltModifier);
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
        case Command::MenuItem:
            child<QAction>("New1")->trigger();
            break;
        case Command::MenuKeyInTheEditor:
            activate(form.get());
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
            break;
        }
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
        case Command::MenuItem:
            return memo->Text() == "#!/usr/bin/perl";
        case Command::MenuKeyInTheEditor:
            return memo->Text().contains("pasted");
        }
        return false;
    }

private slots:
    void init() {
        buildMainFormAndAboutBox();
        gate = std::make_shared<test_support::LoadGate>();
        dialogsSeen.clear();
        boxesSeen.clear();
        menusSeen.clear();
        qApp->installEventFilter(this);
        QVERIFY(showMainForm());
        closeDialogsAsTheyShow();
    }
    void cleanup() {
        qApp->removeEventFilter(this);
        gate->Open();
        destroyForms();
    }

    void aCommandDuringALoadIsRefusedAndWorksAfterIt_data() {
        QTest::addColumn<Command>("command");
        QTest::newRow("Alt+F then S in the About box") << Command::AltFThenSInTheAboutBox;
        QTest::newRow("Find Next in the find dialog") << Command::FindNextInTheFindDialog;
        QTest::newRow("a template button") << Command::TemplateButton;
        QTest::newRow("File > New") << Command::MenuItem;
        QTest::newRow("Ctrl+V in the editor") << Command::MenuKeyInTheEditor;
    }
    void aCommandDuringALoadIsRefusedAndWorksAfterIt() {
        QFETCH(Command, command);
        // GIVEN the About box and the find dialog open beside an editor with a selection
        memo->SetText(kOldText);
        memo->SetSelection(0, 3);
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        child<platform::TSpeedButton>("SpeedButton10")->click();
        QVERIFY(QTest::qWaitForWindowExposed(aboutBox.get()));
        child<QAction>("Find1")->trigger();
        auto* find = child<platform::TFindDialog>("FindDialog1");
        QVERIFY(QTest::qWaitForWindowExposed(find));
        find->SetFindText(QStringLiteral("print"));
        // AND a load held in its first read
        memo->StartLoadFrom(test_support::HeldSource(kNewText, gate));
        QVERIFY(gate->WaitReached());
        // WHEN the command is given during the load
        give(command);
        // THEN it did nothing: no menu, no dialog, no box, the old text and selection as they were
        QVERIFY(!worked(command));
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(menusSeen, QStringList());
        QCOMPARE(dialogsSeen, QStringList());
        QCOMPARE(boxesSeen.texts(), QStringList());
        QVERIFY(memo->IsLoading());
        QCOMPARE(memo->Text(), kOldText);
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(memo->SelLength(), 3);
        // AND once the load has ended with the new text whole, the same command works
        gate->Open();
        QVERIFY(test_support::WaitForLoad(*memo));
        QCOMPARE(memo->Text(), kNewText);
        give(command);
        QTRY_VERIFY(worked(command));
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

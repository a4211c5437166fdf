// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user meets it: start-up state, template buttons, focus, keys, resizing.
#include "platform/controls/buttons.h"
#include "platform/controls/notebook_and_status_bar.h"
#include "support/main_form_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using platform::TSpeedButton;

namespace {

// Drives a freshly built main window with simulated clicks and key presses, then compares the
// editor's text, caret and selection, the focus and the control geometry with fixed expectations.
// QtTest runs init() before and cleanup() after each test function and each data row, so no test
// inherits text or undo history from another. A slot ending in _data fills the table that the slot
// of the same name reads with QFETCH. Most tests start with showMainForm() and expect the caret at
// 0 in front of the header line, which is why typed or inserted text is compared as a prefix of
// kStartText.
const QByteArray kStartText = "#!/usr/bin/perl\r\n";

// Modal windows a command may open (the font dialog behind "&Font") are closed as soon as they
// show, so that a key test never blocks.
void rejectModalWindowsSoon(QObject* owner) {
    // The timer repeats until its owner is destroyed. Called with the test object as owner, it
    // goes on running through the tests that follow.
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, [] {
        // A modal dialog runs its own event loop while the key press that opened it has not
        // returned. The timer fires inside that loop, so the dialog can be closed from here. With
        // no modal window open the pointer is null and nothing happens.
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    timer->start(20);
}

} // namespace

class TestMainForm : public test_support::MainFormFixture {
    Q_OBJECT

private:
    // Belongs to the window of the current test and is looked up again by each init(), because
    // buildMainForm() runs anew for every test and data row.
    platform::TTabbedNotebook* notebook = nullptr;

private slots:
    void init() {
        buildMainForm();
        notebook = child<platform::TTabbedNotebook>("TabbedNotebook1");
    }
    void cleanup() { destroyForms(); }

    void startsWithTheHeaderLineAndTheFocusInTheEditor() {
        QVERIFY(showMainForm());
        QCOMPARE(form->windowTitle(), QStringLiteral("Zindle's CGI Editor"));
        QCOMPARE(memo->Text(), kStartText);
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(memo->SelLength(), 0);
        QCOMPARE(QApplication::focusWidget(), memo);
        QCOMPARE(notebook->currentIndex(), 0);
        QCOMPARE(notebook->tabText(0), QStringLiteral("Standard"));
        QCOMPARE(notebook->tabText(1), QStringLiteral("Subs"));
        QCOMPARE(notebook->tabText(2), QStringLiteral("Content"));
        // The height is the sum of the three stacked parts in the geometry table below: band 57,
        // editor 253 and status bar 20 make 330.
        QCOMPARE(form->centralWidget()->size(), QSize(476, 330));
        // Counts every visible top-level window, so an extra dialog or stray window at start-up
        // fails the test even when the main window itself is right.
        int shownWindows = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            shownWindows += window->isVisible() ? 1 : 0;
        QCOMPARE(shownWindows, 1);
    }

    void everyControlSitsWhereTheLayoutPutsIt_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Each rectangle is left, top, width, height within the control's own parent. Neighbouring
        // buttons are 25 wide but only 24 apart (8, 32, 56), so they share a one-pixel edge.
        // SpeedButton11 starts at 120 and is 49 wide, ending at 169 like SpeedButton9 above it
        // (144 + 25).
        const QList<std::pair<const char*, QRect>> rows = {
            {"Bevel1", {0, 0, 476, 57}},
            {"SpeedButton1", {8, 5, 25, 25}},
            {"SpeedButton2", {32, 5, 25, 25}},
            {"SpeedButton3", {56, 5, 25, 25}},
            {"SpeedButton4", {88, 5, 25, 25}},
            {"SpeedButton5", {8, 29, 25, 25}},
            {"SpeedButton6", {32, 29, 25, 25}},
            {"SpeedButton7", {56, 29, 25, 25}},
            {"Bevel2", {176, 2, 9, 55}},
            {"SpeedButton9", {144, 5, 25, 25}},
            {"SpeedButton8", {88, 29, 25, 25}},
            {"SpeedButton10", {120, 5, 25, 25}},
            {"SpeedButton11", {120, 29, 49, 25}},
            {"Bevel3", {464, 2, 9, 57}},
            {"Memo1", {0, 57, 476, 253}},
            {"StatusBar1", {0, 310, 476, 20}},
            {"TabbedNotebook1", {184, 5, 273, 48}},
        };
        for (const auto& [name, rect] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << rect;
    }
    void everyControlSitsWhereTheLayoutPutsIt() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QVERIFY(showMainForm());
        QCOMPARE(form->findChild<QWidget*>(name)->geometry(), geometry);
    }

    // What each button puts in, to the byte: Perl's "\n" stays a backslash and an n, and no
    // template brings a line break of its own.
    void templateButtonInsertsAtTheCaret_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("inserted");
        QTest::newRow("Print") << "SpeedButton12" << 0 << QByteArray(R"(print "Something\n";)");
        QTest::newRow("Open") << "SpeedButton13" << 0 << QByteArray(R"(open (NAME, ">$value");)");
        QTest::newRow("Insert Value") << "SpeedButton18" << 0 << QByteArray(R"($valuename = "";)");
        QTest::newRow("New Sub") << "SpeedButton16" << 1 << QByteArray("sub name {");
        QTest::newRow("End Sub") << "SpeedButton17" << 1 << QByteArray("}");
        QTest::newRow("Text") << "SpeedButton14" << 2
                              << QByteArray(R"(print "Content-Type: text/plain\n\n";)");
        // Differs from the Text row in letter case too, Content-type against Content-Type. The
        // comparison is byte for byte, so evening out the two spellings here breaks a row.
        QTest::newRow("HTML") << "SpeedButton15" << 2
                              << QByteArray(R"(print "Content-type: text/html\n\n";)");
    }
    void templateButtonInsertsAtTheCaret() {
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(QByteArray, inserted);
        QVERIFY(showMainForm());
        // GIVEN the page brought to front by a click on its tab, which takes the focus
        QTabBar* tabs = notebook->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        QCOMPARE(notebook->currentIndex(), page);
        QVERIFY(notebook->isAncestorOf(QApplication::focusWidget()));
        // WHEN the template button is clicked, right after start-up
        auto* templateButton = form->findChild<TSpeedButton*>(button);
        QTest::mouseClick(templateButton, Qt::LeftButton);
        // THEN the text goes in ahead of the header, the caret after it, the focus stays put
        QCOMPARE(memo->Text(), inserted + kStartText);
        // The insertion starts at 0, so the caret offset equals the number of bytes put in, for
        // example 10 for "sub name {".
        QCOMPARE(memo->SelStart(), inserted.size());
        QCOMPARE(memo->SelLength(), 0);
        QVERIFY(notebook->isAncestorOf(QApplication::focusWidget()));
        QVERIFY2(!memo->CanUndo(), "a template insertion cannot be undone");
    }

    // New, from the menu or the toolbar, leaves the one header line of a new script, without its
    // line break, the caret after it and nothing to undo back to the old text.
    void newLeavesTheHeaderLineAlone_data() { addMenuItemAndButtonRows("New1", "SpeedButton1"); }
    void newLeavesTheHeaderLineAlone() {
        QFETCH(QString, control);
        QVERIFY(showMainForm());
        // Typing gives the editor an undo history, and the selection set next gives it a state
        // other than the default. Without them the checks on undo and selection below would prove
        // little.
        QTest::keyClicks(memo, "old text");
        memo->SetSelection(2, 3);
        giveCommand(control);
        QCOMPARE(memo->Text(), QByteArray("#!/usr/bin/perl"));
        // "#!/usr/bin/perl" is 15 bytes long, so the caret stands at the very end of the text.
        QCOMPARE(memo->SelStart(), 15);
        QCOMPARE(memo->SelLength(), 0);
        QVERIFY2(!memo->CanUndo(), "New cannot be undone");
    }

    void templateReplacesSelectionOrSplitsAWord_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("after");
        // Offsets count CR and LF as one byte each. Start 2 and length 9 cover "e", CR LF, "two",
        // CR LF and the "t" of "three", which leaves "on" and "hree" around the inserted brace.
        QTest::newRow("selection over lines")
            << QByteArray("one\r\ntwo\r\nthree") << 2 << 9 << QByteArray("on}hree");
        QTest::newRow("middle of a word") << QByteArray("value") << 2 << 0 << QByteArray("va}lue");
        QTest::newRow("end of text") << QByteArray("x\r\n") << 3 << 0 << QByteArray("x\r\n}");
        QTest::newRow("empty editor") << QByteArray() << 0 << 0 << QByteArray("}");
    }
    void templateReplacesSelectionOrSplitsAWord() {
        QFETCH(QByteArray, before);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QByteArray, after);
        QVERIFY(showMainForm());
        memo->SetText(before);
        memo->SetSelection(start, length);
        // SpeedButton17 sits on page 1, which must be in front before the button can be clicked.
        // Switching by code leaves out the click on the tab that the earlier test covers.
        notebook->setCurrentIndex(1);
        QTest::mouseClick(child<TSpeedButton>("SpeedButton17"), Qt::LeftButton);
        QCOMPARE(memo->Text(), after);
        // The inserted "}" is one byte and replaces the selection, so the caret ends at start + 1
        // whatever the length was.
        QCOMPARE(memo->SelStart(), start + 1);
        QCOMPARE(memo->SelLength(), 0);
    }

    void templateCannotBeUndoneNorBringBackTheSelection() {
        QVERIFY(showMainForm());
        memo->SetText("abc");
        QTest::keyClicks(memo, "xy"); // typing is undoable
        // Proves that there was something to undo before the template went in. Otherwise the
        // Ctrl+Z check below would also pass in an editor that never records typing.
        QVERIFY(memo->CanUndo());
        memo->SetSelection(0, 2);
        QTest::mouseClick(child<TSpeedButton>("SpeedButton12"), Qt::LeftButton);
        const QByteArray afterTemplate = memo->Text();
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo->Text(), afterTemplate);
    }

    void tabMovesTheFocusToTheNotebookAndInsertsNothing() {
        QVERIFY(showMainForm());
        QTest::keyClick(memo, Qt::Key_Tab);
        QVERIFY(notebook->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(memo->Text(), kStartText);
        // The second Tab goes to whichever widget inside the notebook took the focus. That it
        // leads straight back to the editor shows that the notebook is a single tab stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), memo);
    }

    void letterFAloneClicksFontOnlyFromTheNotebook() {
        QVERIFY(showMainForm());
        // Has to run before the key presses: the font dialog would otherwise hold up the keyClick
        // call that opens it.
        rejectModalWindowsSoon(this);
        QSignalSpy fontClicks(child<TSpeedButton>("SpeedButton11"), &QToolButton::clicked);
        // With the focus in the editor the key is plain text: an "f" ahead of the header and no
        // click. The same letter is sent again after Tab has moved the focus to the notebook, and
        // there it must click once.
        QTest::keyClick(memo, Qt::Key_F);
        QCOMPARE(fontClicks.count(), 0);
        QCOMPARE(memo->Text(), "f" + kStartText);
        QTest::keyClick(memo, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ShiftModifier);
        QTRY_COMPARE(fontClicks.count(), 1);
    }

    void altEOpensTheEditMenu() {
        QVERIFY(showMainForm());
        QTest::keyClick(memo, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(child<QMenu>("Edit1")->isVisible());
        // An open popup menu grabs keyboard and mouse, so it is closed before the test ends.
        child<QMenu>("Edit1")->close();
    }

    void clipboardShortcutsReachTheEditItems_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+X") << "Cut1" << int(Qt::Key_X);
        QTest::newRow("Ctrl+C") << "Copy1" << int(Qt::Key_C);
        QTest::newRow("Ctrl+V") << "Paste1" << int(Qt::Key_V);
    }
    void clipboardShortcutsReachTheEditItems() {
        QFETCH(QString, action);
        QFETCH(int, key);
        QVERIFY(showMainForm());
        QSignalSpy triggered(form->findChild<QAction*>(action), &QAction::triggered);
        QTest::keyClick(memo, Qt::Key(key), Qt::ControlModifier);
        // Exactly one: zero would mean that the key never reached the menu item, two that one key
        // press ran the command twice.
        QCOMPARE(triggered.count(), 1);
    }

    void prohibitionButtonDoesNothing() {
        QVERIFY(showMainForm());
        // A selection away from the start-up state, so that a button which moved the caret or
        // dropped the selection would be noticed.
        memo->SetSelection(3, 4);
        QTest::mouseClick(child<TSpeedButton>("SpeedButton4"), Qt::LeftButton);
        QCOMPARE(memo->Text(), kStartText);
        QCOMPARE(memo->SelStart(), 3);
        QCOMPARE(memo->SelLength(), 4);
        QVERIFY(form->isVisible());
    }

    void exitClosesTheWindowWithoutAQuestion_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu") << "ExitProgram1";
        QTest::newRow("button") << "SpeedButton9";
    }
    void exitClosesTheWindowWithoutAQuestion() {
        QFETCH(QString, how);
        QVERIFY(showMainForm());
        // Gives the window unsaved changes, the case in which a question before closing could be
        // expected.
        QTest::keyClicks(memo, "unsaved");
        giveCommand(how);
        QVERIFY(!form->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void resizingStretchesBandEditorAndStatusBarOnly() {
        QVERIFY(showMainForm());
        // The form's height includes the menu bar but the central widget's does not, so the bar's
        // height is added to get a content area of exactly 500.
        const int menu = form->menuBar()->height();
        form->resize(700, 500 + menu);
        QTRY_COMPARE(form->centralWidget()->size(), QSize(700, 500));
        QCOMPARE(child<QWidget>("Bevel1")->geometry(), QRect(0, 0, 700, 57));
        // The editor takes what the fixed band and status bar leave: 500 - 57 - 20 = 423 high,
        // which puts the status bar at 480.
        QCOMPARE(memo->geometry(), QRect(0, 57, 700, 500 - 57 - 20));
        QCOMPARE(child<QWidget>("StatusBar1")->geometry(), QRect(0, 480, 700, 20));
        QCOMPARE(child<QWidget>("Bevel3")->geometry(), QRect(464, 2, 9, 57));
        QCOMPARE(notebook->geometry(), QRect(184, 5, 273, 48));
        QCOMPARE(child<QWidget>("SpeedButton11")->geometry(), QRect(120, 29, 49, 25));
    }

    void belowTheMinimumTheWholeContentScrolls() {
        QVERIFY(showMainForm());
        auto* scroller = qobject_cast<QScrollArea*>(form->centralWidget());
        QVERIFY(scroller);
        const int menu = form->menuBar()->height();
        form->resize(300, 60 + menu);
        QTRY_COMPARE(form->centralWidget()->width(), 300);
        // Only an upper bound, since the menu bar may need another height in so narrow a window.
        // Below 79 the content no longer fits and the vertical scroll bar is due.
        QVERIFY(form->centralWidget()->height() < 79);
        QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
        QVERIFY(scroller->verticalScrollBar()->isVisible());
        // The content stops shrinking at this size. 473 is the right edge of Bevel3 (464 + 9); 79
        // is its bottom edge (2 + 57 = 59) plus the 20 of the status bar, which therefore starts
        // at 59.
        QCOMPARE(scroller->widget()->size(), QSize(473, 79));
        QCOMPARE(memo->width(), 473);
        QCOMPARE(child<QWidget>("StatusBar1")->geometry(), QRect(0, 59, 473, 20));

        // Larger than 473 by 79 in both directions, so both scroll bars must go away again.
        form->resize(600, 400 + menu);
        QTRY_VERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
    }

    void notebookTabsSitInOneRowAlongTheTop() {
        QVERIFY(showMainForm());
        QTabBar* tabs = notebook->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            // tabRect() is relative to the tab bar; adding the bar's position gives notebook
            // coordinates, in which the 20-pixel limit is meant. A second row of tabs, or tabs
            // along the bottom of the 48-pixel notebook, would fall outside it.
            const QRect tab = tabs->tabRect(i).translated(tabs->pos());
            QVERIFY2(tab.top() >= 0 && tab.bottom() < 20, qPrintable(tabs->tabText(i)));
        }
        QVERIFY(tabs->tabRect(0).left() < tabs->tabRect(1).left());
        QVERIFY(tabs->tabRect(1).left() < tabs->tabRect(2).left());
    }

    // Covers SpeedButton1 to SpeedButton10. SpeedButton11 and the template buttons on the notebook
    // pages have no row here.
    void glyphButtonsTellAScreenReaderWhatTheyDo_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("SpeedButton1") << "SpeedButton1"
                                      << "New";
        QTest::newRow("SpeedButton2") << "SpeedButton2"
                                      << "Open";
        QTest::newRow("SpeedButton3") << "SpeedButton3"
                                      << "Save As";
        QTest::newRow("SpeedButton4") << "SpeedButton4"
                                      << "Prohibition sign";
        QTest::newRow("SpeedButton5") << "SpeedButton5"
                                      << "Cut";
        QTest::newRow("SpeedButton6") << "SpeedButton6"
                                      << "Copy";
        QTest::newRow("SpeedButton7") << "SpeedButton7"
                                      << "Paste";
        QTest::newRow("SpeedButton8") << "SpeedButton8"
                                      << "Find";
        QTest::newRow("SpeedButton9") << "SpeedButton9"
                                      << "Exit";
        QTest::newRow("SpeedButton10") << "SpeedButton10"
                                       << "About";
    }
    void glyphButtonsTellAScreenReaderWhatTheyDo() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        auto* widget = child<TSpeedButton>(qPrintable(button));
        // Qt owns the returned interface, so it is not deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // The description has to be longer than the name, so repeating the name as the description
        // fails.
        QVERIFY(accessible->text(QAccessible::Description).size() > name.size());
        QCOMPARE(accessible->role(), QAccessible::Button);
        // The window has no tool tips, and the names add none.
        QCOMPARE(widget->toolTip(), QString());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestMainForm)
#include "tst_main_form.moc"

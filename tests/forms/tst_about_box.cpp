// SPDX-License-Identifier: GPL-3.0-or-later
// The About box as a user meets it: shown from the main window's toolbar, dismissed with OK,
// Return or Space, living beside the main window and ending with it.
#include "platform/controls/buttons.h"
#include "platform/controls/labels.h"
#include "platform/shell/application.h"
#include "support/main_form_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

using platform::TBitBtn;
using platform::TLabel;

// Builds the main window and the About box afresh for each test, drives them with clicks and keys
// as a user would, and checks windows, focus and positions. Tests open the box through the main
// window's toolbar button and then wait until it is active, since focus and key checks depend on
// that. The last test runs the application's own event loop, which is why the program supplies its
// own main.
class TestAboutBox : public test_support::MainFormFixture {
    Q_OBJECT

private:
    TBitBtn* okButton() const { return child<TBitBtn>(aboutBox, "BitBtn1"); }

    // Clicks in code, without a mouse event, so it works whichever window is active.
    void pressAboutButton() { child<platform::TSpeedButton>("SpeedButton10")->click(); }

    // The About box shown and active, as after a click on the question-mark button.
    bool showAboutBox() {
        pressAboutButton();
        // Activation is granted by the window system some time after the show, so callers check
        // this result before they send keys or read the focus.
        return QTest::qWaitForWindowActive(aboutBox);
    }

private slots:
    void init() {
        buildMainFormAndAboutBox();
        QVERIFY(showMainForm());
    }

    // A failed check returns from its test at once, so the forms are destroyed here, where Qt Test
    // comes by after a failure as well.
    void cleanup() { destroyForms(); }

    void isAFixedTitledBoxWithoutButtonsOrSystemMenu() {
        QCOMPARE(aboutBox->objectName(), QStringLiteral("Form2"));
        QCOMPARE(aboutBox->windowTitle(), QStringLiteral("About"));
        // Equal minimum and maximum sizes are what keep the user from resizing the box.
        QCOMPARE(aboutBox->minimumSize(), QSize(298, 198));
        QCOMPARE(aboutBox->maximumSize(), QSize(298, 198));
        const Qt::WindowFlags flags = aboutBox->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        // With this hint Qt drops its default title bar decorations, so only the hints set
        // explicitly remain.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        for (const Qt::WindowType absent :
             {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
              Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
            QVERIFY2(!flags.testFlag(absent), qPrintable(QString::number(absent, 16)));
        // Qt ends the program when the last window with this attribute closes; without it, an open
        // About box cannot keep the program running.
        QVERIFY(!aboutBox->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(okButton()->text(), QStringLiteral("OK"));
        QVERIFY(okButton()->isDefault());
        QVERIFY(!okButton()->icon().isNull());
    }

    void labelsSpellTheProgramNameAndShowTheirWholeText() {
        auto text = [this](const char* name) { return child<TLabel>(aboutBox, name)->text(); };
        QCOMPARE(text("Label3") + u' ' + text("Label1") + u' ' + text("Label2"),
                 QStringLiteral("Zindle's CGI Editor"));
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
            const TLabel* label = child<TLabel>(aboutBox, name);
            // The bounding rectangle covers the drawn pixels, which for slanted letters can reach
            // past the advance width. The height check uses the font's full line height instead.
            const QRect inked = label->fontMetrics().boundingRect(label->text());
            QVERIFY2(inked.width() <= label->width() &&
                         label->fontMetrics().height() <= label->height(),
                     qPrintable(QStringLiteral("%1: text %2x%3 in %4x%5")
                                    .arg(QLatin1String(name))
                                    .arg(inked.width())
                                    .arg(label->fontMetrics().height())
                                    .arg(label->width())
                                    .arg(label->height())));
        }
    }

    void nameIsHeavyAndKeepsItsColoursWhenTheBoxIsInactive() {
        const TLabel* cgi = child<TLabel>(aboutBox, "Label1");
        const TLabel* editor = child<TLabel>(aboutBox, "Label2");
        QCOMPARE(cgi->font().weight(), QFont::Black);
        QCOMPARE(editor->font().weight(), QFont::Black);
        QVERIFY(cgi->font().italic());
        // A palette keeps separate colours for active and inactive windows, so a colour set for
        // one group alone would change when the box loses activation.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(cgi->palette().color(group, QPalette::WindowText), QColor(128, 0, 0));
            QCOMPARE(editor->palette().color(group, QPalette::WindowText), QColor(Qt::black));
        }
    }

    void startsHiddenAndShowsOnceWhenPressedTwice() {
        QVERIFY(!aboutBox->isVisible());
        QVERIFY(showAboutBox());
        const QPoint shownAt = aboutBox->pos();
        // Hidden top-level widgets count as well, so a second box would raise this number even if
        // it were never shown.
        const qsizetype windows = QApplication::topLevelWidgets().size();
        // The main window takes over first; otherwise the box would still be active and the wait
        // after the second press would prove nothing.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        pressAboutButton();
        QVERIFY(QTest::qWaitForWindowActive(aboutBox));
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(aboutBox->pos(), shownAt);
        QCOMPARE(QApplication::focusWidget(), okButton());
    }

    void comesBackFromBeingMinimised() {
        QVERIFY(showAboutBox());
        aboutBox->showMinimized();
        // The window system reports the minimised state later, so this polls for it before the
        // button is pressed again.
        QTRY_VERIFY(aboutBox->isMinimized());
        QVERIFY(showAboutBox());
        QVERIFY(!aboutBox->isMinimized());
    }

    // Return and Enter are separate key codes, the second being the keypad's. Escape is the odd
    // row: a plain QDialog hides on it, but this box must stay.
    void keysOnTheOkButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("hides");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }

    void keysOnTheOkButton() {
        QFETCH(int, key);
        QFETCH(bool, hides);
        QVERIFY(showAboutBox());
        QTest::keyClick(okButton(), Qt::Key(key));
        QCOMPARE(aboutBox->isVisible(), !hides);
        // Dismissing the box only hides it: the global pointer must still lead to the same object,
        // ready for the next show.
        QCOMPARE(Form2, aboutBox);
    }

    void firstShowIsCentredAndLaterShowsComeBackWhereItWasLeft() {
        QVERIFY(showAboutBox());
        const QRect screen = aboutBox->screen()->geometry();
        const QRect outer = aboutBox->frameGeometry();
        // Centres the frame, title bar included, on the full screen rather than the area left by
        // panels. A 300 by 220 frame on a 1920 by 1080 screen lands at (810, 430).
        QCOMPARE(outer.topLeft(), QPoint((screen.width() - outer.width()) / 2,
                                         (screen.height() - outer.height()) / 2));

        // An uneven offset away from the centre, so that a box centred again on its second show
        // cannot pass for one that kept its place.
        const QPoint movedTo = outer.topLeft() + QPoint(-123, 77);
        aboutBox->move(movedTo);
        QTRY_COMPARE(aboutBox->pos(), movedTo);
        QTest::mouseClick(okButton(), Qt::LeftButton);
        QVERIFY(!aboutBox->isVisible());
        QVERIFY(showAboutBox());
        QCOMPARE(aboutBox->pos(), movedTo);
    }

    void theMainWindowKeepsWorkingBesideIt() {
        QVERIFY(showAboutBox());
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Activating the window must also give the focus back to the editor, with no click in it.
        QCOMPARE(QApplication::focusWidget(), memo);
        QTest::keyClicks(memo, QStringLiteral("abc"));
        child<platform::TSpeedButton>("SpeedButton12")->click();
        // The template has to land at the caret, right behind the typed letters, which shows that
        // typing and toolbar both work while the box is open.
        QVERIFY2(memo->Text().startsWith("abcprint"), memo->Text().constData());
        QVERIFY(aboutBox->isVisible());
    }

    void altWithALetterOpensTheMainWindowsMenu_data() {
        QTest::addColumn<int>("key");
        // Qt Test insists that a value has exactly its column's type. A lone AltModifier is
        // therefore wrapped, while two modifiers joined with | already have the flags type.
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+F: File, not the font button")
            << int(Qt::Key_F) << Qt::KeyboardModifiers(Qt::AltModifier) << QStringLiteral("File1");
        QTest::newRow("Alt+E") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier)
                               << QStringLiteral("Edit1");
        QTest::newRow("Alt+Shift+E")
            << int(Qt::Key_E) << (Qt::AltModifier | Qt::ShiftModifier) << QStringLiteral("Edit1");
    }

    void altWithALetterOpensTheMainWindowsMenu() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, menu);
        QVERIFY(showAboutBox());
        // The key goes to the About box's button, yet the menu that opens belongs to the main
        // window, which also becomes the active one.
        QTest::keyClick(okButton(), Qt::Key(key), modifiers);
        auto* opened = form->findChild<QMenu*>(menu);
        QVERIFY(opened);
        QTRY_VERIFY(opened->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(aboutBox->isVisible());
        // An open popup grabs mouse and keyboard, so it is closed before the forms are destroyed.
        opened->close();
    }

    void altWithALetterNoMenuHasDoesNothing() {
        QVERIFY(showAboutBox());
        QTest::keyClick(okButton(), Qt::Key_Q, Qt::AltModifier);
        QVERIFY(!QApplication::activePopupWidget());
        // Activation must not move to the main window when no menu matches the letter.
        QCOMPARE(QApplication::activeWindow(), aboutBox);
        QVERIFY(aboutBox->isVisible());
    }

    void closingTheMainWindowEndsTheProgramWithTheAboutBoxShown() {
        bool aboutShownAtClose = false;
        // Run blocks until the loop ends, so the steps are queued beforehand and execute once it
        // is turning. The locals captured by reference outlive the loop.
        QTimer::singleShot(0, this, [&] {
            pressAboutButton();
            aboutShownAtClose = aboutBox->isVisible();
            form->close();
        });
        // A deadline, not a wait: a loop that never ends fails the test instead of hanging it.
        QTimer deadline;
        deadline.setSingleShot(true);
        // Exit code 99 makes the comparison with 0 fail after ten seconds. The timer is a local,
        // so it cannot fire in another test.
        connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        deadline.start(10000);
        // The cast holds because main creates a TApplication as the one application object.
        const int code = static_cast<platform::TApplication*>(qApp)->Run(form.get());
        QCOMPARE(code, 0);
        QVERIFY(aboutShownAtClose);
        QVERIFY(!form->isVisible());
    }
};

// The application object of the program itself, whose Run ends the loop with the main window.
int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    // Converts points to pixels at 96 dots per inch whatever the screen reports, so 12 points are
    // 16 pixels and text measures do not vary with the display.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestAboutBox test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_about_box.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The About box as a user meets it: shown from the main window's toolbar, dismissed with OK,
// Return or Space, living beside the main window and ending with it.
#include "forms/about/about.h"
#include "forms/main_form/main_form.h"
#include "platform/shell/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/labels.h"
#include "platform/shell/menu_forwarding.h"
#include "platform/memo/memo.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

using platform::TBitBtn;
using platform::TLabel;

class TestAboutBox : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;

    template <typename T> static T* control(QWidget* form, const char* name) {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    TBitBtn* okButton() const { return control<TBitBtn>(form2.get(), "BitBtn1"); }

    void pressAboutButton() {
        control<platform::TSpeedButton>(form1.get(), "SpeedButton10")->click();
    }

    // The About box shown and active, as after a click on the question-mark button.
    bool showAboutBox() {
        pressAboutButton();
        return QTest::qWaitForWindowActive(form2.get());
    }

private slots:
    void init() {
        // Start-up order: the main window, then the About box, hidden, with the main window's
        // menus behind its Alt keys.
        form1 = std::make_unique<TForm1>();
        form2 = std::make_unique<TForm2>();
        Form2 = form2.get();
        new platform::TMenuForwarding(form2.get(), form1.get());
        form1->show();
        form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    }

    void cleanup() {
        form2.reset();
        form1.reset();
    }

    void isAFixedTitledBoxWithoutButtonsOrSystemMenu() {
        QCOMPARE(form2->objectName(), QStringLiteral("Form2"));
        QCOMPARE(form2->windowTitle(), QStringLiteral("About"));
        QCOMPARE(form2->minimumSize(), QSize(298, 198));
        QCOMPARE(form2->maximumSize(), QSize(298, 198));
        const Qt::WindowFlags flags = form2->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        for (const Qt::WindowType absent :
             {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
              Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
            QVERIFY2(!flags.testFlag(absent), qPrintable(QString::number(absent, 16)));
        QVERIFY(!form2->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(okButton()->text(), QStringLiteral("OK"));
        QVERIFY(okButton()->isDefault());
        QVERIFY(!okButton()->icon().isNull());
    }

    void labelsSpellTheProgramNameAndShowTheirWholeText() {
        auto text = [this](const char* name) { return control<TLabel>(form2.get(), name)->text(); };
        QCOMPARE(text("Label3") + u' ' + text("Label1") + u' ' + text("Label2"),
                 QStringLiteral("Zindle's CGI Editor"));
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
            const TLabel* label = control<TLabel>(form2.get(), name);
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
        const TLabel* cgi = control<TLabel>(form2.get(), "Label1");
        const TLabel* editor = control<TLabel>(form2.get(), "Label2");
        QCOMPARE(cgi->font().weight(), QFont::Black);
        QCOMPARE(editor->font().weight(), QFont::Black);
        QVERIFY(cgi->font().italic());
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(cgi->palette().color(group, QPalette::WindowText), QColor(128, 0, 0));
            QCOMPARE(editor->palette().color(group, QPalette::WindowText), QColor(Qt::black));
        }
    }

    void startsHiddenAndShowsOnceWhenPressedTwice() {
        QVERIFY(!form2->isVisible());
        QVERIFY(showAboutBox());
        const QPoint shownAt = form2->pos();
        const qsizetype windows = QApplication::topLevelWidgets().size();
        form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1.get()));

        pressAboutButton();
        QVERIFY(QTest::qWaitForWindowActive(form2.get()));
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(form2->pos(), shownAt);
        QCOMPARE(QApplication::focusWidget(), okButton());
    }

    void comesBackFromBeingMinimised() {
        QVERIFY(showAboutBox());
        form2->showMinimized();
        QTRY_VERIFY(form2->isMinimized());
        QVERIFY(showAboutBox());
        QVERIFY(!form2->isMinimized());
    }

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
        QCOMPARE(form2->isVisible(), !hides);
        QCOMPARE(Form2, form2.get());
    }

    void firstShowIsCentredAndLaterShowsComeBackWhereItWasLeft() {
        QVERIFY(showAboutBox());
        const QRect screen = form2->screen()->geometry();
        const QRect outer = form2->frameGeometry();
        QCOMPARE(outer.topLeft(), QPoint((screen.width() - outer.width()) / 2,
                                         (screen.height() - outer.height()) / 2));

        const QPoint movedTo = outer.topLeft() + QPoint(-123, 77);
        form2->move(movedTo);
        QTRY_COMPARE(form2->pos(), movedTo);
        QTest::mouseClick(okButton(), Qt::LeftButton);
        QVERIFY(!form2->isVisible());
        QVERIFY(showAboutBox());
        QCOMPARE(form2->pos(), movedTo);
    }

    void theMainWindowKeepsWorkingBesideIt() {
        QVERIFY(showAboutBox());
        form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1.get()));
        auto* memo = control<platform::TMemo>(form1.get(), "Memo1");
        QCOMPARE(QApplication::focusWidget(), memo);
        QTest::keyClicks(memo, QStringLiteral("abc"));
        control<platform::TSpeedButton>(form1.get(), "SpeedButton12")->click();
        QVERIFY2(memo->Text().startsWith("abcprint"), memo->Text().constData());
        QVERIFY(form2->isVisible());
    }

    void altWithALetterOpensTheMainWindowsMenu_data() {
        QTest::addColumn<int>("key");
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
        QTest::keyClick(okButton(), Qt::Key(key), modifiers);
        auto* opened = form1->findChild<QMenu*>(menu);
        QVERIFY(opened);
        QTRY_VERIFY(opened->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), form1.get());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(form2->isVisible());
        opened->close();
    }

    void altWithALetterNoMenuHasDoesNothing() {
        QVERIFY(showAboutBox());
        QTest::keyClick(okButton(), Qt::Key_Q, Qt::AltModifier);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::activeWindow(), form2.get());
        QVERIFY(form2->isVisible());
    }

    void closingTheMainWindowEndsTheProgramWithTheAboutBoxShown() {
        bool aboutShownAtClose = false;
        QTimer::singleShot(0, this, [&] {
            pressAboutButton();
            aboutShownAtClose = form2->isVisible();
            form1->close();
        });
        // A deadline, not a wait: a loop that never ends fails the test instead of hanging it.
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        deadline.start(10000);
        const int code = static_cast<platform::TApplication*>(qApp)->Run(form1.get());
        QCOMPARE(code, 0);
        QVERIFY(aboutShownAtClose);
        QVERIFY(!form1->isVisible());
    }
};

// The application object of the program itself, whose Run ends the loop with the main window.
int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestAboutBox test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_about_box.moc"

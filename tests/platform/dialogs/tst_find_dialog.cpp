// SPDX-License-Identifier: GPL-3.0-or-later
// The non-modal find dialog: its starting state, one instance brought to the front, its place,
// text and options kept across closings, and its request for the next match.
#include "platform/dialogs/find_dialog.h"
#include "platform/dialogs/lazy_dialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using platform::TFindDialog;
using platform::TFindOptions;
using platform::TLazyFindDialog;

// Drives the dialog as a user would, with simulated keys and button clicks, and compares the text,
// options, place and signals it then reports. Each test function, and each data row, gets a fresh
// owner window from init() with one unshown dialog as its child, and cleanup() deletes both. Most
// tests act on that dialog directly; the component tests also create a TLazyFindDialog on the same
// owner, so two dialogs can exist there. Checks on place or focus first wait for the window system
// to have shown or activated the window. The metatype declared here lets TFindOptions be a column
// of a test data table.
Q_DECLARE_METATYPE(TFindOptions)

namespace {

// Compares captions with the access key mark taken out, on a copy, so the button itself keeps its
// mark. A missing button gives null, which lets a test check for its presence with QVERIFY.
QPushButton* button(TFindDialog& dialog, const QString& text) {
    for (auto* candidate : dialog.findChildren<QPushButton*>())
        if (candidate->text().remove(QLatin1Char('&')) == text)
            return candidate;
    return nullptr;
}

// Computes the expected top left corner: centred across the screen, with a third of the spare
// height above. A frame of 400 by 180 on a 1920 by 1080 screen at the origin gives x = 1520 / 2 =
// 760 and y = 900 / 3 = 300. The size includes the window frame, so call it only once the window
// is exposed.
QPoint placementRule(const QWidget& dialog) {
    const QRect screen = dialog.screen()->geometry();
    const QSize size = dialog.frameGeometry().size();
    return {screen.x() + (screen.width() - size.width()) / 2,
            screen.y() + (screen.height() - size.height()) / 3};
}

} // namespace

class TestFindDialog : public QObject {
    Q_OBJECT

private:
    // Owns the dialog below through Qt's parent and child relation. The plain pointer is therefore
    // never deleted by hand, and must not be used once the owner is gone.
    std::unique_ptr<QWidget> owner;
    TFindDialog* dialog = nullptr;

    // The dialog's button of a kind whose caption, without its access key mark, is `text`.
    template <typename Button> Button* child(const QString& text) {
        for (auto* candidate : dialog->findChildren<Button*>())
            if (candidate->text().remove(QLatin1Char('&')) == text)
                return candidate;
        // qFatal ends the program, so a caller may use the returned pointer without a check, and
        // no return statement is needed here.
        qFatal("no button %s", qPrintable(text));
    }

private slots:
    // QtTest calls this before every test function and every data row, so no text, option or
    // position carries over from one to the next.
    void init() {
        owner = std::make_unique<QWidget>();
        owner->resize(400, 300);
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
        dialog = new TFindDialog(owner.get());
    }
    // Deletes the dialog along with its owner. It does nothing when a test has already reset the
    // owner itself.
    void cleanup() { owner.reset(); }

    // The form's component: no window until the first showing, which opens on the text and
    // options set before it; from then on it speaks for that one window.
    void componentBuildsItsWindowOnFirstShowing() {
        auto* component = new TLazyFindDialog(owner.get());
        component->setObjectName(QStringLiteral("Finder"));
        component->SetFindText(QStringLiteral("needle"));
        component->SetOptions({false, true, true});
        QCOMPARE(component->Window(), nullptr);
        QCOMPARE(owner->findChildren<TFindDialog*>().size(), 1); // the fixture's own
        QCOMPARE(component->FindText(), QStringLiteral("needle"));
        QCOMPARE(component->Options(), (TFindOptions{false, true, true}));

        // Returns while the window is still open, which is why the checks can follow it directly.
        component->Execute();
        TFindDialog* window = component->Window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->objectName(), QStringLiteral("Finder"));
        QCOMPARE(window->parentWidget(), owner.get());
        QVERIFY(!window->isModal());
        QCOMPARE(window->FindText(), QStringLiteral("needle"));
        QCOMPARE(window->Options(), (TFindOptions{false, true, true}));
        QCOMPARE(window->frameGeometry().topLeft(), placementRule(*window));

        // What the user changes in the window is what the component reports.
        window->findChild<QLineEdit*>()->setText(QStringLiteral("other"));
        QCOMPARE(component->FindText(), QStringLiteral("other"));
        // The spy listens to the component, not the window, so the single count shows that a click
        // in the window is passed on as the component's own signal.
        QSignalSpy asked(component, &TLazyFindDialog::FindNext);
        button(*window, QStringLiteral("Find Next"))->click();
        QCOMPARE(asked.size(), 1);

        // Unlike the call before the first showing, this one has a window to act on and must reach
        // it at once.
        component->SetOptions({true, false, false});
        QCOMPARE(window->Options(), (TFindOptions{true, false, false}));
        window->close();
        component->Execute();
        // The same pointer after closing means the window was only hidden, not destroyed and built
        // anew.
        QCOMPARE(component->Window(), window);
        // The fixture's dialog and the component's one make two; a third would mean the second
        // showing built another.
        QCOMPARE(owner->findChildren<TFindDialog*>().size(), 2);
    }

    void componentKeepsAtMost255CharactersBeforeItsWindowExists() {
        TLazyFindDialog component(owner.get());
        component.SetFindText(QString(300, QLatin1Char('x')));
        QCOMPARE(component.FindText().size(), 255);
        component.Execute();
        QCOMPARE(component.Window()->FindText().size(), 255);
    }

    void startsEmptyDownwardsWithBothOptionsOff() {
        QCOMPARE(dialog->FindText(), QString());
        // The fields stand in the order down, matchCase, wholeWord, here and in the other option
        // values of these tests.
        QCOMPARE(dialog->Options(), (TFindOptions{true, false, false}));
        QVERIFY(button(*dialog, QStringLiteral("Find Next")));
        QVERIFY(button(*dialog, QStringLiteral("Cancel")));
        QVERIFY(!button(*dialog, QStringLiteral("Find Next"))->isEnabled());
    }

    void textHoldsAtMost255Characters() {
        dialog->Execute();
        // The text is typed key by key, as a user would enter it; the last 45 of the 300
        // characters must be dropped.
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), QString(300, QLatin1Char('x')));
        QCOMPARE(dialog->FindText().size(), 255);
    }

    void firstShowingFollowsThePlacementRule() {
        dialog->Execute();
        // The frame's size counts in the rule, so the place is compared only after the window is
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->frameGeometry().topLeft(), placementRule(*dialog));
    }

    void isNonModalChildWindowOfItsOwner() {
        dialog->Execute();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(dialog->isWindow());
        // A QPointer turns null when its object is destroyed, so it can be asked after the reset,
        // when the fixture's own pointer dangles.
        QPointer<TFindDialog> watched(dialog);
        owner.reset();
        QVERIFY2(watched.isNull(), "the dialog goes away with its owner");
    }

    void showingItAgainBringsTheOneDialogToTheFront() {
        dialog->Execute();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The owner takes the focus first; otherwise the second Execute would find the dialog
        // already active and prove nothing.
        owner->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(owner.get()));
        const QPoint place = dialog->pos();
        dialog->Execute();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(owner->findChildren<TFindDialog*>().size(), 1);
        QCOMPARE(dialog->pos(), place);
    }

    void keepsPlaceTextAndOptionsAcrossClosings_data() {
        QTest::addColumn<bool>("byCancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("closed by its title bar") << false;
    }
    void keepsPlaceTextAndOptionsAcrossClosings() {
        QFETCH(bool, byCancel);
        // GIVEN a dialog the user has moved and filled in
        dialog->Execute();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Moves the dialog to a place of its own, so a reopening that applied the placement rule
        // again would be noticed.
        dialog->move(123, 77);
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("$query"));
        dialog->findChild<QRadioButton*>()->click(); // "Up"
        // Both boxes start off, so one click each turns them on; together with "Up" that gives the
        // {false, true, true} expected at the end.
        for (auto* box : dialog->findChildren<QCheckBox*>())
            box->click();
        const QPoint place = dialog->pos();
        // WHEN it is closed and shown again
        if (byCancel)
            button(*dialog, QStringLiteral("Cancel"))->click();
        else
            dialog->close();
        QVERIFY(!dialog->isVisible());
        dialog->Execute();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // THEN it comes back as it was left
        QCOMPARE(dialog->pos(), place);
        QCOMPARE(dialog->FindText(), QStringLiteral("$query"));
        QCOMPARE(dialog->Options(), (TFindOptions{false, true, true}));
    }

    void asksForTheNextMatchOnlyWithSomethingToFind() {
        QSignalSpy asked(dialog, &TFindDialog::FindNext);
        dialog->Execute();
        auto* text = dialog->findChild<QLineEdit*>();
        QTest::keyClick(text, Qt::Key_Return);
        // The spy's count is a running total: 0 after Return on an empty field, 1 after Return
        // with text, 2 after the button.
        QCOMPARE(asked.count(), 0);
        QTest::keyClicks(text, QStringLiteral("print"));
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(asked.count(), 1);
        button(*dialog, QStringLiteral("Find Next"))->click();
        QCOMPARE(asked.count(), 2);
        QVERIFY2(dialog->isVisible(), "the dialog stays open for the next search");
    }

    void optionsShowInItsControls_data() {
        QTest::addColumn<TFindOptions>("options");
        QTest::newRow("up") << TFindOptions{false, false, false};
        QTest::newRow("match case") << TFindOptions{true, true, false};
        QTest::newRow("whole word, up") << TFindOptions{false, false, true};
    }
    void optionsShowInItsControls() {
        QFETCH(TFindOptions, options);
        // WHEN options are given to the dialog
        dialog->SetOptions(options);
        // THEN its direction buttons and boxes show them
        QCOMPARE(child<QRadioButton>(QStringLiteral("Up"))->isChecked(), !options.down);
        QCOMPARE(child<QRadioButton>(QStringLiteral("Down"))->isChecked(), options.down);
        QCOMPARE(child<QCheckBox>(QStringLiteral("Match case"))->isChecked(), options.matchCase);
        QCOMPARE(child<QCheckBox>(QStringLiteral("Match whole word only"))->isChecked(),
                 options.wholeWord);
        // AND what the user then changes in them is what the dialog reports
        child<QCheckBox>(QStringLiteral("Match case"))->click();
        // Clicks the direction that is not chosen, since clicking a checked radio button changes
        // nothing. In the row "up", {false, false, false} thus becomes {true, true, false}.
        child<QRadioButton>(QString::fromLatin1(options.down ? "Up" : "Down"))->click();
        QCOMPARE(dialog->Options(),
                 (TFindOptions{!options.down, !options.matchCase, options.wholeWord}));
    }
};

QTEST_MAIN(TestFindDialog)
#include "tst_find_dialog.moc"

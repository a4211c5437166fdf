// SPDX-License-Identifier: GPL-3.0-or-later
// Only stream selections: the keys and the mouse gesture that make a rectangular selection in
// Scintilla (Alt+Shift+arrows, Alt+drag) select a plain stream here, so Cut removes exactly the
// highlighted bytes and a replacement replaces exactly them.
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_messages.h"
#include "support/memo_fixture.h"

#include <QtTest>

using platform::TMemo;

namespace {

// Four short lines; the fault showed with "bc" / "hi" / "no" taken as a rectangle.
const QByteArray kText = "abcd\r\nefghi\r\njklmno\r\npqr\r\n";

enum class Gesture { Keys, AltDrag };

} // namespace

Q_DECLARE_METATYPE(Gesture)

class TestMemoSelection : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TMemo> memo;

    long sci(unsigned int message, unsigned long wParam = 0, long lParam = 0) {
        return platform::TScintillaMessages(*memo)(message, wParam, lParam);
    }
    QPoint pointOf(qsizetype position) {
        return {int(sci(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, long(position))) + 1,
                int(sci(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, long(position))) + 2};
    }

private slots:
    void init() {
        memo = std::make_unique<TMemo>();
        QVERIFY(test_support::ShowEditor(*memo));
        memo->setFocus();
        memo->SetText(kText);
    }
    void cleanup() { memo.reset(); }

    void sweepSelectsAStream_data() {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("Alt+Shift+Down twice, Right")
            << Gesture::Keys << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right};
        QTest::newRow("Alt+Shift+Right, Down, Down, End")
            << Gesture::Keys << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_End};
        QTest::newRow("Alt+Shift+PageDown") << Gesture::Keys << QList<int>{Qt::Key_PageDown};
        QTest::newRow("Alt+drag over three lines") << Gesture::AltDrag << QList<int>{};
    }

    void sweepSelectsAStream() {
        QFETCH(Gesture, gesture);
        QFETCH(QList<int>, keys);
        // GIVEN the caret after "a" on the first line
        memo->SetSelection(1, 0);
        // WHEN the user sweeps with Alt held
        if (gesture == Gesture::Keys) {
            for (const int key : keys)
                QTest::keyClick(memo.get(), Qt::Key(key), Qt::AltModifier | Qt::ShiftModifier);
        } else {
            QWidget* view = memo->viewport();
            const qsizetype end = kText.indexOf("no");
            QTest::mousePress(view, Qt::LeftButton, Qt::AltModifier, pointOf(1));
            QTest::mouseMove(view, pointOf(kText.indexOf("hi")));
            QTest::mouseMove(view, pointOf(end));
            QTest::mouseRelease(view, Qt::LeftButton, Qt::AltModifier, pointOf(end));
        }
        // THEN one plain stream is selected, from where the sweep began
        QCOMPARE(sci(QsciScintillaBase::SCI_GETSELECTIONS), 1L);
        QCOMPARE(sci(QsciScintillaBase::SCI_SELECTIONISRECTANGLE), 0L);
        QCOMPARE(sci(QsciScintillaBase::SCI_GETSELECTIONMODE),
                 long(QsciScintillaBase::SC_SEL_STREAM));
        QCOMPARE(memo->SelStart(), 1);
        QVERIFY(memo->SelLength() > 6); // it reaches past the first line
        // AND Cut removes exactly the highlighted bytes
        const qsizetype length = memo->SelLength();
        memo->CutSelection();
        QCOMPARE(memo->Text(), kText.left(1) + kText.mid(1 + length));
    }

    // A selection made rectangular by any other means is turned back into its stream.
    void rectangleMadeOtherwiseBecomesAStream() {
        sci(QsciScintillaBase::SCI_SETSELECTIONMODE, QsciScintillaBase::SC_SEL_RECTANGLE);
        sci(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONANCHOR, 1);
        sci(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONCARET, ulong(kText.indexOf("o\r")));
        QApplication::processEvents();
        QCOMPARE(sci(QsciScintillaBase::SCI_SELECTIONISRECTANGLE), 0L);
        QCOMPARE(sci(QsciScintillaBase::SCI_GETSELECTIONS), 1L);
        const qsizetype length = memo->SelLength();
        memo->ReplaceSelection("X");
        QCOMPARE(memo->Text(), kText.left(1) + "X" + kText.mid(1 + length));
    }

    // A second range added to a stream selection keeps the stream mode, yet the edit commands
    // would act on one range while two are highlighted: only the range added last stays.
    void aSecondSelectionIsTurnedBackIntoOneStream_data() {
        QTest::addColumn<qsizetype>("firstStart");
        QTest::addColumn<qsizetype>("firstEnd");
        QTest::addColumn<qsizetype>("addedStart");
        QTest::addColumn<qsizetype>("addedEnd");
        const qsizetype hi = kText.indexOf("hi");
        const qsizetype no = kText.indexOf("no");
        QTest::newRow("added after") << qsizetype{1} << qsizetype{3} << no << no + 2;
        QTest::newRow("added before") << no << no + 2 << qsizetype{1} << qsizetype{3};
        QTest::newRow("added across lines") << qsizetype{0} << qsizetype{1} << hi << no;
    }
    void aSecondSelectionIsTurnedBackIntoOneStream() {
        QFETCH(qsizetype, firstStart);
        QFETCH(qsizetype, firstEnd);
        QFETCH(qsizetype, addedStart);
        QFETCH(qsizetype, addedEnd);
        // GIVEN one plain selection, and a second range added to it as Scintilla allows
        memo->SetSelection(firstStart, firstEnd - firstStart);
        sci(QsciScintillaBase::SCI_ADDSELECTION, ulong(addedEnd), long(addedStart));
        QApplication::processEvents();
        // THEN one stream is left: the range added, which Scintilla made the main one
        QCOMPARE(sci(QsciScintillaBase::SCI_GETSELECTIONS), 1L);
        QCOMPARE(sci(QsciScintillaBase::SCI_GETSELECTIONMODE),
                 long(QsciScintillaBase::SC_SEL_STREAM));
        QCOMPARE(memo->SelStart(), addedStart);
        QCOMPARE(memo->SelLength(), addedEnd - addedStart);
        // AND typing replaces exactly that range, nothing where the first one was
        QTest::keyClicks(memo.get(), "X");
        QCOMPARE(memo->Text(), kText.left(addedStart) + "X" + kText.mid(addedEnd));
    }
};

QTEST_MAIN(TestMemoSelection)
#include "tst_memo_selection.moc"

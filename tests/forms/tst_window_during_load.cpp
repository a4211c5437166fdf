// SPDX-License-Identifier: GPL-3.0-or-later
// While a load runs the window stays a window: its status bar tells of a load only once it has
// lasted, and its scroll bars, the wheel and the size grip go on working while a click in the
// text is refused.
#include "support/held_load.h"
#include "support/load_wait.h"
#include "support/main_form_fixture.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Longer than the editor shows at once, so that there is something to scroll to.
QByteArray manyLines() {
    QByteArray text;
    for (int line = 0; line < 400; ++line)
        text += "print \"line " + QByteArray::number(line) + " of the old script\";\r\n";
    return text;
}

// What the user does to the window during the load.
enum class Gesture { ScrollBarPageDown, WheelOverTheText, SizeGripDrag };

} // namespace

Q_DECLARE_METATYPE(Gesture)

class TestWindowDuringLoad : public test_support::MainFormFixture {
    Q_OBJECT

private:
    std::shared_ptr<test_support::LoadGate> gate;

    long firstVisibleLine() const {
        return platform::TScintillaMessages(*memo)(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    }

    void perform(Gesture gesture) {
        switch (gesture) {
        case Gesture::ScrollBarPageDown: {
            QScrollBar* bar = memo->verticalScrollBar();
            QVERIFY(bar->isVisible());
            // Below the handle, which is at the top: a page down.
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              QPoint(bar->width() / 2, bar->height() - 30));
            break;
        }
        case Gesture::WheelOverTheText: {
            const QPoint at = memo->viewport()->rect().center();
            QWheelEvent wheel(at, memo->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -360),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(memo->viewport(), &wheel);
            break;
        }
        case Gesture::SizeGripDrag: {
            auto* grip = child<QStatusBar>("StatusBar1")->findChild<QSizeGrip*>();
            QVERIFY(grip && grip->isVisible());
            const QPoint start = grip->rect().center();
            QTest::mousePress(grip, Qt::LeftButton, {}, start);
            QTest::mouseMove(grip, start + QPoint(60, 40));
            QTest::mouseRelease(grip, Qt::LeftButton, {}, start + QPoint(60, 40));
            break;
        }
        }
    }

private slots:
    void init() {
        buildMainForm();
        gate = std::make_shared<test_support::LoadGate>();
        QVERIFY(showMainForm());
    }
    void cleanup() {
        gate->Open();
        destroyForms();
    }

    void aLoadShowsItsProgressOnlyOnceItHasLasted() {
        // GIVEN every message the status bar shows, timed from before the load starts
        auto* statusBar = child<QStatusBar>("StatusBar1");
        QElapsedTimer sinceStart;
        QList<qint64> shownAt;
        const QObject listening; // ends the listening with this test
        connect(statusBar, &QStatusBar::messageChanged, &listening, [&](const QString& message) {
            if (!message.isEmpty())
                shownAt << sinceStart.elapsed();
        });
        sinceStart.start();
        // WHEN a load is held in its first read
        memo->StartLoadFrom(test_support::HeldSource("print 1;\n", gate));
        QVERIFY(gate->WaitReached());
        // THEN its progress shows, but not before the quiet period was over: a load that ends
        // sooner shows none
        QTRY_COMPARE_WITH_TIMEOUT(statusBar->currentMessage(), QStringLiteral("Opening : 0 %"),
                                  10000);
        QVERIFY2(shownAt.first() >= 300, qPrintable(QString::number(shownAt.first())));
        // AND once it ends, the status bar is empty again
        gate->Open();
        QVERIFY(test_support::WaitForLoad(*memo));
        QCOMPARE(statusBar->currentMessage(), QString());
        QCOMPARE(memo->Text(), QByteArray("print 1;\r\n"));
    }

    void theWindowScrollsAndResizesWhileTheTextRefusesClicks_data() {
        QTest::addColumn<Gesture>("gesture");
        QTest::newRow("a click below the scroll bar's handle") << Gesture::ScrollBarPageDown;
        QTest::newRow("the wheel over the text") << Gesture::WheelOverTheText;
        QTest::newRow("a drag of the size grip") << Gesture::SizeGripDrag;
    }
    void theWindowScrollsAndResizesWhileTheTextRefusesClicks() {
        QFETCH(Gesture, gesture);
        // GIVEN a long text with the caret at its start, and a load held in its first read
        const QByteArray old = manyLines();
        memo->SetText(old);
        memo->SetSelection(0, 0);
        const QSize size = form->size();
        memo->StartLoadFrom(test_support::HeldSource("print 2;\n", gate));
        QVERIFY(gate->WaitReached());
        // WHEN the user scrolls or resizes, and clicks in the text
        perform(gesture);
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, memo->viewport()->rect().center());
        // THEN the window scrolled or grew, while the caret and the text stayed
        if (gesture == Gesture::SizeGripDrag)
            QTRY_COMPARE(form->size(), size + QSize(60, 40));
        else
            QTRY_VERIFY(firstVisibleLine() > 0);
        QVERIFY(memo->LoadOperation().IsRunning());
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(memo->SelLength(), 0);
        QCOMPARE(memo->Text(), old);
        // AND the load still ends with the new text
        gate->Open();
        QVERIFY(test_support::WaitForLoad(*memo));
        QCOMPARE(memo->Text(), QByteArray("print 2;\r\n"));
    }
};

QTEST_MAIN(TestWindowDuringLoad)
#include "platform/scintilla/scintilla_messages.h"
#include "tst_window_during_load.moc"

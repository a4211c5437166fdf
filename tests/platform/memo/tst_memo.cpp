// SPDX-License-Identifier: GPL-3.0-or-later
// The editor control on its own: its text model, keys and the not-undoable replacement.
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_messages.h"

#include <QScrollBar>
#include <QtTest>

using platform::TMemo;

class TestMemo : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window;
    TMemo* memo = nullptr;
    QWidget* next = nullptr;

private slots:
    void init() {
        window = std::make_unique<QWidget>();
        memo = new TMemo(window.get());
        next = new QWidget(window.get());
        next->setFocusPolicy(Qt::StrongFocus);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
    }
    void cleanup() { window.reset(); }

    void linesEndWithCrLfAndLeaveTheCaretAtTheStart() {
        memo->SetLines({QStringLiteral("#!/usr/bin/perl"), QStringLiteral("print 1;")});
        QCOMPARE(memo->Text(), QByteArray("#!/usr/bin/perl\r\nprint 1;\r\n"));
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(memo->Lines(), (QStringList{"#!/usr/bin/perl", "print 1;"}));
    }

    void returnInsertsCrLfAndTabMovesTheFocus() {
        memo->SetText("ab");
        memo->SetSelection(1, 0);
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(memo->Text(), QByteArray("a\r\nb"));
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(memo->Text(), QByteArray("a\r\nb"));
        QTRY_VERIFY(next->hasFocus());
    }

    void insertKeyLeavesTypingInInsertMode() {
        // GIVEN a text with the caret at its start
        memo->SetText("abc");
        memo->SetSelection(0, 0);
        // WHEN Insert is pressed and a letter typed
        QTest::keyClick(memo, Qt::Key_Insert);
        QTest::keyClicks(memo, "x");
        // THEN the letter goes in before the text, overwriting nothing
        QCOMPARE(memo->Text(), QByteArray("xabc"));
        QCOMPARE(platform::TScintillaMessages(*memo)(QsciScintillaBase::SCI_GETOVERTYPE), 0);
    }

    void everyByteIsKept_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("zero bytes") << QByteArray("before\0after\r\n", 14);
        QTest::newRow("Latin-1") << QByteArray("caf\xe9 na\xefve\r\n");
        QTest::newRow("stray bytes") << QByteArray("\xff\xfe bad\x80utf8");
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbfx\r\n");
        QTest::newRow("separators") << QByteArray("ls[\xe2\x80\xa8] ps[\xe2\x80\xa9]");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80");
    }
    void everyByteIsKept() {
        QFETCH(QByteArray, bytes);
        memo->SetText(bytes);
        QCOMPARE(memo->Text(), bytes);
        QCOMPARE(memo->TextLength(), bytes.size());
        memo->SetSelection(0, 0);
        memo->ReplaceSelection(bytes);
        QCOMPARE(memo->Text(), bytes + bytes);
    }

    void deleteTakesOneCharacterAsTheEditorReadsThem_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("a line break") << QByteArray("\r\nx") << QByteArray("x");
        QTest::newRow("a two-byte character") << QByteArray("\xc3\xa9x") << QByteArray("x");
        QTest::newRow("a four-byte character")
            << QByteArray("\xf0\x9f\x98\x80x") << QByteArray("x");
        QTest::newRow("a stray lead byte before a line break")
            << QByteArray("\xc3\r\nx") << QByteArray("\r\nx");
        QTest::newRow("a stray four-byte lead before letters") << QByteArray("\xf0"
                                                                             "abc")
                                                               << QByteArray("abc");
        QTest::newRow("a cut-off sequence at the end")
            << QByteArray("\xe2\x82") << QByteArray("\x82");
    }
    void deleteTakesOneCharacterAsTheEditorReadsThem() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, after);
        memo->SetText(text);
        memo->SetSelection(0, 0);
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->Text(), after);
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo->Text(), text);
    }

    void replaceSelectionIsOneChangeThatCannotBeUndone() {
        memo->SetText("hello world");
        QTest::keyClicks(memo, "typed ");
        QVERIFY(memo->CanUndo());
        memo->SetSelection(6, 5);
        memo->ReplaceSelection("there");
        QCOMPARE(memo->SelStart(), 11);
        QCOMPARE(memo->SelLength(), 0);
        QVERIFY(!memo->CanUndo());
        const QByteArray after = memo->Text();
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo->Text(), after);
    }

    void clearTextEmptiesTheEditor() {
        memo->SetText("something");
        memo->SetSelection(2, 3);
        memo->ClearText();
        QCOMPARE(memo->Text(), QByteArray());
        QCOMPARE(memo->SelStart(), 0);
    }

    void scrollBarsAreAlwaysThere() {
        // Shown even for a text that fits, and for none at all.
        for (const QByteArray& text : {QByteArray("short"), QByteArray()}) {
            memo->SetText(text);
            QCoreApplication::processEvents();
            QVERIFY(memo->verticalScrollBar()->isVisible());
            QVERIFY(memo->horizontalScrollBar()->isVisible());
        }
    }

    void firstPaintLeavesTheScrollBarAsScintillaWidensIt() {
        // GIVEN a new editor whose screen shows a line wider than itself, with a wider one below
        QWidget fresh;
        fresh.resize(300, 200);
        auto* shown = new TMemo(&fresh);
        shown->setGeometry(0, 0, 300, 200);
        QStringList lines{QStringLiteral("short"), QString(200, QLatin1Char('x'))};
        for (int i = 0; i < 100; ++i)
            lines << QStringLiteral("print %1;").arg(i);
        lines << QString(400, QLatin1Char('y'));
        shown->SetLines(lines);
        // WHEN it is first painted
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        // THEN the scroll bar already reaches the end of the widest line on screen, and no later
        // widening changes it
        QScrollBar* bar = shown->horizontalScrollBar();
        const int reach = bar->maximum();
        QVERIFY(reach > 0);
        QTest::qWait(150);
        QCOMPARE(bar->maximum(), reach);
        // AND it is the reach Scintilla gives from the same paint: what it measured, all of the
        // lines it painted and none below them, widened by its own timer from the narrowest width
        const platform::TScintillaMessages sci{*shown};
        sci(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
        shown->viewport()->repaint();
        QTRY_COMPARE(bar->maximum(), reach);
        QTest::qWait(150);
        QCOMPARE(bar->maximum(), reach);
    }

    void selectionSurvivesLosingTheFocus() {
        memo->SetText("one two");
        memo->SetSelection(4, 3);
        next->setFocus();
        QTRY_VERIFY(next->hasFocus());
        QCOMPARE(memo->SelStart(), 4);
        QCOMPARE(memo->SelLength(), 3);
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        QCOMPARE(memo->SelText(), QByteArray("two"));
    }
};

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"

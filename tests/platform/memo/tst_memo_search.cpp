// SPDX-License-Identifier: GPL-3.0-or-later
// Finding text in the editor: direction, case, whole words, the ends of the text, line breaks,
// and the mark that keeps the match visible while the editor lacks the focus.
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_messages.h"
#include "support/memo_fixture.h"

#include <QtTest>

using platform::TFindOptions;
using platform::TMemo;

// Drives FindText on a TMemo and checks the outcome in two places: the selection the memo reports,
// and the kMatchIndicator range read straight from Scintilla by markedRange. The first two tests
// are table-driven, one for single searches and one for repeated searches that each start from the
// selection the last one left. The others follow the life of the mark through edits, selection
// changes and scrolling. Positions are byte offsets into the UTF-8 text, so "É" counts as two and
// a CRLF line break as two. The metatype declaration lets TFindOptions travel through the test
// tables as a column.
Q_DECLARE_METATYPE(TFindOptions)

namespace {

// The fields are, in order, search down, match case and whole word.
constexpr TFindOptions kDown{true, false, false};
constexpr TFindOptions kUp{false, false, false};
constexpr TFindOptions kDownCase{true, true, false};
constexpr TFindOptions kDownWord{true, false, true};
constexpr TFindOptions kUpWord{false, false, true};

// The range the match mark covers, or (-1, -1) when nothing is marked.
QPair<qsizetype, qsizetype> markedRange(TMemo& memo) {
    // Walks the text run by run. SCI_INDICATOREND gives the position where the indicator's value
    // next changes, so after the first step the position stands at the start of a run, and the
    // first marked run found is returned whole. With a mark on 3 to 5, the walk goes from 0 to 3,
    // finds the value set there and returns (3, 5). Later marked runs are not reported.
    const auto indicator = static_cast<unsigned long>(TMemo::kMatchIndicator);
    for (qsizetype position = 0; position < memo.TextLength();) {
        const auto at = static_cast<long>(position);
        const auto end =
            platform::TScintillaMessages(memo)(QsciScintillaBase::SCI_INDICATOREND, indicator, at);
        if (platform::TScintillaMessages(memo)(QsciScintillaBase::SCI_INDICATORVALUEAT, indicator,
                                               at) != 0)
            return {position, end};
        // With no mark in the text there may be no later change to report, and the end need not
        // lie past the position. Without this check the loop could then stay in place for ever.
        if (end <= position)
            break;
        position = end;
    }
    return {-1, -1};
}

} // namespace

class TestMemoSearch : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs findsFromTheSelection once for each row here. QFETCH looks columns up by name
    // and type, so both must stay in step with the fetches.
    void findsFromTheSelection_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        // The plain literals streamed into this column become QStrings decoded from UTF-8, while
        // the text column stays raw bytes and can hold malformed sequences.
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<TFindOptions>("options");
        QTest::addColumn<int>("foundStart"); // -1: not found
        QTest::addColumn<int>("foundLength");

        const QByteArray ones = "one two one";
        QTest::newRow("down from the caret") << ones << 0 << 0 << "one" << kDown << 0 << 3;
        QTest::newRow("down starts after the selection")
            << ones << 0 << 3 << "one" << kDown << 8 << 3;
        // From caret 1 the "one" at 0 has already begun, so the next match is the one at 8.
        QTest::newRow("down from the caret inside a word")
            << ones << 1 << 0 << "one" << kDown << 8 << 3;
        QTest::newRow("down does not wrap past the end")
            << ones << 8 << 3 << "one" << kDown << -1 << 0;
        QTest::newRow("up starts before the selection") << ones << 8 << 3 << "one" << kUp << 0 << 3;
        QTest::newRow("up from the end of the text") << ones << 11 << 0 << "two" << kUp << 4 << 3;
        // The last "one" covers 8 to 11 and ends past caret 10, so the search must go back to the
        // one at 0.
        QTest::newRow("up needs the whole match before the caret")
            << ones << 10 << 0 << "one" << kUp << 0 << 3;
        QTest::newRow("up does not wrap past the start")
            << ones << 0 << 3 << "one" << kUp << -1 << 0;
        QTest::newRow("match at the very end")
            << QByteArray("abc") << 0 << 0 << "c" << kDown << 2 << 1;
        QTest::newRow("match at the very start, up")
            << QByteArray("abc") << 3 << 0 << "a" << kUp << 0 << 1;
        QTest::newRow("case ignored by default")
            << QByteArray("Perl perl") << 0 << 0 << "PERL" << kDown << 0 << 4;
        QTest::newRow("match case skips other case")
            << QByteArray("Perl perl") << 0 << 0 << "perl" << kDownCase << 5 << 4;
        QTest::newRow("match case finds nothing")
            << QByteArray("Perl") << 0 << 0 << "PERL" << kDownCase << -1 << 0;
        // The match starts after "x " at 2 and is 6 bytes long: two for "É" and four for "COLE".
        QTest::newRow("case folding beyond ASCII")
            << QByteArray("x ÉCOLE") << 0 << 0 << "école" << kDown << 2 << 6;
        QTest::newRow("match case beyond ASCII")
            << QByteArray("ÉCOLE école") << 0 << 0 << "école" << kDownCase << 7 << 6;
        QTest::newRow("case folding beyond ASCII, up")
            << QByteArray("école x ÉCOLE") << 15 << 0 << "École" << kUp << 9 << 6;
        // The later word covers 9 to 15, so caret 14 cuts off its last byte and the match is the
        // word at 0.
        QTest::newRow("case folding needs the whole match before the caret")
            << QByteArray("école x ÉCOLE") << 14 << 0 << "École" << kUp << 0 << 6;
        QTest::newRow("case folding with whole word")
            << QByteArray("ÉCOLES école") << 0 << 0 << "ÉCOLE" << kDownWord << 8 << 6;
        // The "\n" searched for matches the "\r\n" in the text, so the length is 5 bytes for
        // "Über", 2 for the break and 3 for "all", 10 in all.
        QTest::newRow("case folding over a line break")
            << QByteArray("Über\r\nall") << 0 << 0 << "über\nALL" << kDown << 0 << 10;
        QTest::newRow("case folding beside bytes that are not UTF-8")
            << QByteArray("\xff"
                          "É\xfe")
            << 0 << 0 << "é" << kDown << 1 << 2;
        // E0 83 A9 is an overlong form of "é": three bytes that are not UTF-8, drawn as three
        // blobs, so no letter may match them.
        QTest::newRow("case folding does not read an overlong form as a letter")
            << QByteArray("x \xE0\x83\xA9 y") << 0 << 0 << "É" << kDown << -1 << 0;
        QTest::newRow("case folding finds the letter after an overlong form")
            << QByteArray("\xE0\x83\xA9\xC3\xA9") << 0 << 0 << "É" << kDown << 3 << 2;
        // ED A0 80 would encode a surrogate, which UTF-8 does not allow. Decoding commonly turns
        // such bytes into U+FFFD, and a search for that character must not match them.
        QTest::newRow("case folding does not read a surrogate as a character")
            << QByteArray("\xED\xA0\x80\xC3\x89") << 0 << 0 << "\uFFFDé" << kDown << -1 << 0;
        QTest::newRow("a byte that is not UTF-8 matches only itself")
            << QByteArray("\xFF\xC3\xA9") << 0 << 0 << "\uFFFDÉ" << kDown << -1 << 0;
        QTest::newRow("case folding finds nothing")
            << QByteArray("ecole") << 0 << 0 << "école" << kDown << -1 << 0;
        QTest::newRow("part of a word without whole word")
            << QByteArray("printf print") << 0 << 0 << "print" << kDown << 0 << 5;
        QTest::newRow("whole word skips part of a word")
            << QByteArray("printf print") << 0 << 0 << "print" << kDownWord << 7 << 5;
        QTest::newRow("whole word up")
            << QByteArray("print printf") << 12 << 0 << "print" << kUpWord << 0 << 5;
        QTest::newRow("whole word finds nothing")
            << QByteArray("printf $printer") << 0 << 0 << "print" << kDownWord << -1 << 0;
        QTest::newRow("on a later line")
            << QByteArray("first\r\nsecond\r\n") << 0 << 0 << "second" << kDown << 7 << 6;
        QTest::newRow("on an earlier line, up")
            << QByteArray("first\r\nsecond\r\n") << 15 << 0 << "first" << kUp << 0 << 5;
        QTest::newRow("over a line break")
            << QByteArray("end;\r\nsub x") << 0 << 0 << "end;\nsub" << kDown << 0 << 9;
        // The literal is split because a hex escape takes in all hex digits that follow, and "abc"
        // would otherwise become part of "\xfe".
        QTest::newRow("beside bytes that are not UTF-8") << QByteArray("\xff\xfe"
                                                                       "abc\xff")
                                                         << 0 << 0 << "abc" << kDown << 2 << 3;
        QTest::newRow("not found") << QByteArray("abc") << 1 << 1 << "xyz" << kDown << -1 << 0;
        QTest::newRow("nothing to find") << QByteArray("abc") << 1 << 0 << "" << kDown << -1 << 0;
    }
    void findsFromTheSelection() {
        QFETCH(QByteArray, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, wanted);
        QFETCH(TFindOptions, options);
        QFETCH(int, foundStart);
        QFETCH(int, foundLength);
        // GIVEN a text with a selection
        TMemo memo;
        memo.SetText(text);
        memo.SetSelection(selStart, selLength);
        // WHEN the text is searched for
        const bool found = memo.FindText(wanted, options);
        // THEN the match is selected and marked, or nothing changes
        QCOMPARE(memo.Text(), text);
        // A negative start stands for a failed search. The selection must then be the one set
        // above, and as the memo is new, no mark may appear.
        if (foundStart < 0) {
            QVERIFY(!found);
            QCOMPARE(memo.SelStart(), selStart);
            QCOMPARE(memo.SelLength(), selLength);
            QCOMPARE(markedRange(memo), qMakePair(qsizetype{-1}, qsizetype{-1}));
        } else {
            QVERIFY(found);
            QCOMPARE(memo.SelStart(), foundStart);
            QCOMPARE(memo.SelLength(), foundLength);
            QCOMPARE(markedRange(memo),
                     qMakePair(qsizetype{foundStart}, qsizetype{foundStart + foundLength}));
        }
    }

    void repeatedSearchesWalkThroughEveryMatch_data() {
        QTest::addColumn<TFindOptions>("options");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QList<int>>("starts");
        // Each line break and indent adds 4 bytes to the 3 of "abc", which gives starts at 0, 7
        // and 14 and an end at 17, where the upward search begins.
        QTest::newRow("down") << kDown << 0 << QList<int>{0, 7, 14};
        QTest::newRow("up") << kUp << 17 << QList<int>{14, 7, 0};
    }
    void repeatedSearchesWalkThroughEveryMatch() {
        QFETCH(TFindOptions, options);
        QFETCH(int, caret);
        QFETCH(QList<int>, starts);
        TMemo memo;
        memo.SetText("abc\r\n  abc\r\n  abc");
        memo.SetSelection(caret, 0);
        for (const int start : starts) {
            QVERIFY(memo.FindText(QStringLiteral("abc"), options));
            QCOMPARE(memo.SelStart(), start);
            QCOMPARE(markedRange(memo), qMakePair(qsizetype{start}, qsizetype{start + 3}));
        }
        // One search more than there are matches must fail without wrapping, and leave the last
        // match selected.
        QVERIFY(!memo.FindText(QStringLiteral("abc"), options));
        QCOMPARE(memo.SelStart(), starts.last());
    }

    void markGoesWithTheNextEdit() {
        TMemo memo;
        memo.SetText("my $x = 1;\r\n");
        QVERIFY(memo.FindText(QStringLiteral("$x"), kDown));
        memo.SetSelection(0, 0);
        // The edit is an insertion at 0, outside the marked "$x", so the mark must go even when
        // the match itself is untouched. The check follows at once, on a memo that was not shown.
        memo.ReplaceSelection("#");
        QCOMPARE(markedRange(memo), qMakePair(qsizetype{-1}, qsizetype{-1}));
    }

    void markGoesWhenTheSelectionMovesAway() {
        TMemo memo;
        QVERIFY(test_support::ShowEditor(memo, {300, 200}));
        memo.SetText("my $x = 1;\r\n");
        QVERIFY(memo.FindText(QStringLiteral("$x"), kDown));
        memo.SetSelection(0, 0);
        // QTRY_COMPARE keeps handling events until the mark is gone or time runs out, so the mark
        // may be cleared some time after SetSelection returns.
        QTRY_COMPARE(markedRange(memo), qMakePair(qsizetype{-1}, qsizetype{-1}));
    }

    void markStaysWhileTheMatchIsSelected() {
        TMemo memo;
        QVERIFY(test_support::ShowEditor(memo, {300, 200}));
        memo.SetText("my $x = 1;\r\n");
        QVERIFY(memo.FindText(QStringLiteral("$x"), kDown));
        // A failed search changes nothing, the mark included.
        QVERIFY(!memo.FindText(QStringLiteral("$y"), kDown));
        // Paints at once, so that a mark wrongly dropped during painting would be missed by the
        // check below. "$x" follows "my " and so covers 3 to 5.
        memo.repaint();
        QCOMPARE(markedRange(memo), qMakePair(qsizetype{3}, qsizetype{5}));
    }

    void matchFarDownIsScrolledIntoView() {
        TMemo memo;
        QVERIFY(test_support::ShowEditor(memo, {300, 200}));
        QByteArray text;
        for (int line = 0; line < 2000; ++line)
            text += "print \"line " + QByteArray::number(line) + "\";\r\n";
        memo.SetText(text);
        QVERIFY(memo.FindText(QStringLiteral("line 1500\""), kDown));
        const long first =
            platform::TScintillaMessages(memo)(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
        const long shown = platform::TScintillaMessages(memo)(QsciScintillaBase::SCI_LINESONSCREEN);
        // The range is half open: with 12 lines shown, a first line of 1489 passes, while 1488
        // fails because its last line is 1499. Scintilla counts the first visible line in display
        // lines, so this holds while no line is wrapped or folded.
        QVERIFY2(first <= 1500 && 1500 < first + shown,
                 qPrintable(QStringLiteral("lines %1 to %2 shown").arg(first).arg(first + shown)));
    }
};

// Supplies a main that creates the application object before the tests run, which widgets such as
// TMemo need.
QTEST_MAIN(TestMemoSearch)
#include "tst_memo_search.moc"

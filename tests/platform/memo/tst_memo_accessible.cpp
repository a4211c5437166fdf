// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns from the editor: characters counted as it counts them (one per
// UTF-8 sequence, one per stray byte), the caret, the selection, and text by range and boundary.
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_messages.h"

#include <QAccessible>
#include <QtTest>

using platform::TMemo;

namespace {

// Qt's own reference rules for text boundaries, run over a plain string: what any Qt text widget
// answers for the same text. Only the text and its length matter to those rules.
class ReferenceText : public QAccessibleTextInterface {
public:
    explicit ReferenceText(QString text) : m_text(std::move(text)) {}
    QString text(int start, int end) const override { return m_text.mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(m_text.size()); }

    void selection(int, int*, int*) const override {}
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int*, int*) const override { return {}; }

private:
    QString m_text;
};

QByteArray Joined(const QList<QByteArray>& pieces) {
    QByteArray bytes;
    for (const QByteArray& piece : pieces)
        bytes += piece;
    return bytes;
}

// The byte position where each character starts, and the text's length at the end.
QList<qsizetype> StartsOf(const QList<QByteArray>& pieces) {
    QList<qsizetype> starts{0};
    for (const QByteArray& piece : pieces)
        starts.append(starts.last() + piece.size());
    return starts;
}

} // namespace

class TestMemoAccessible : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_memo = std::make_unique<TMemo>();
        m_memo->resize(400, 300);
    }
    void cleanup() { m_memo.reset(); }

    void theEditorAnswersWithItsOwnLineIndex() {
        // GIVEN an editor whose accessible exists, as it does once the window has been shown
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_memo.get());
        QVERIFY(accessible);
        // THEN it is an editable multi-line text, and its line index is not made yet: a text
        // nobody reads costs no index
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().editable);
        QVERIFY(accessible->state().multiLine);
        QVERIFY(accessible->textInterface());
        QVERIFY(accessible->editableTextInterface());
        QCOMPARE(send(QsciScintillaBase::SCI_GETLINECHARACTERINDEX),
                 long{QsciScintillaBase::SC_LINECHARACTERINDEX_NONE});
        // WHEN a screen reader asks about the characters
        m_memo->SetText("caf\xc3\xa9");
        QCOMPARE(accessible->textInterface()->characterCount(), 4);
        // THEN they are counted with the line index, made for the question
        QCOMPARE(send(QsciScintillaBase::SCI_GETLINECHARACTERINDEX),
                 long{QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32});
    }

    void offsetsCountCharacters_data() {
        // Each piece is the bytes of one character; `shown` is what each piece reads as.
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("ascii") << QList<QByteArray>{"p", "r", "i", "n", "t"}
                               << QStringList{"p", "r", "i", "n", "t"};
        QTest::newRow("two-byte") << QList<QByteArray>{"c", "a", "f", "\xc3\xa9", "!"}
                                  << QStringList{"c", "a", "f", "\u00e9", "!"};
        QTest::newRow("three-byte") << QList<QByteArray>{"\xe2\x82\xac", "5", "\xe4\xb8\xad"}
                                    << QStringList{"\u20ac", "5", "\u4e2d"};
        QTest::newRow("four-byte") << QList<QByteArray>{"a", "\xf0\x9f\x98\x80", "b"}
                                   << QStringList{"a", QString::fromUtf8("\xf0\x9f\x98\x80"), "b"};
        QTest::newRow("lines") << QList<QByteArray>{"a", "\r", "\n", "\xc3\xa9", "\r", "\n", "z"}
                               << QStringList{"a", "\r", "\n", "\u00e9", "\r", "\n", "z"};
        QTest::newRow("stray bytes")
            << QList<QByteArray>{"\xff", "x", "\x80", "\xe2", "\x82", "y", "\xe9"}
            << QStringList{"\ufffd", "x", "\ufffd", "\ufffd", "\ufffd", "y", "\ufffd"};
        QTest::newRow("overlong and surrogate")
            << QList<QByteArray>{"\xc0", "\xaf", "\xed", "\xa0", "\x80",
                                 "\xf4", "\x90", "\x80", "\x80"}
            << QStringList(9, "\ufffd");
        QTest::newRow("empty") << QList<QByteArray>{} << QStringList{};
    }

    void offsetsCountCharacters() {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QStringList, shown);
        const QList<qsizetype> starts = StartsOf(pieces);
        const auto count = static_cast<int>(pieces.size());
        m_memo->SetText(Joined(pieces));
        QAccessibleTextInterface* text = textOf();

        QCOMPARE(text->characterCount(), count);
        QCOMPARE(text->text(0, count), shown.join(QString()));
        for (int offset = 0; offset < count; ++offset)
            QCOMPARE(text->text(offset, offset + 1), shown[offset]);
        for (int offset = 0; offset <= count; ++offset) {
            m_memo->SetSelection(starts[offset], 0);
            QCOMPARE(text->cursorPosition(), offset);
        }
        for (int offset = count; offset >= 0; --offset) {
            text->setCursorPosition(offset);
            QCOMPARE(m_memo->SelStart(), starts[offset]);
        }
        // Offsets past either end stand for the ends.
        text->setCursorPosition(count + 5);
        QCOMPARE(m_memo->SelStart(), starts.last());
        QCOMPARE(text->text(-3, count + 3), shown.join(QString()));
    }

    void selectionBothWays() {
        // "añ€😀z": the selection "ñ€😀" is bytes 1 to 10 and characters 1 to 4.
        m_memo->SetText("a\xc3\xb1\xe2\x82\xac\xf0\x9f\x98\x80z");
        QAccessibleTextInterface* text = textOf();
        int start = -1;
        int end = -1;
        QCOMPARE(text->selectionCount(), 0);

        m_memo->SetSelection(1, 9);
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(1, 4));
        QCOMPARE(text->cursorPosition(), 4);

        text->setSelection(0, 2, 5);
        QCOMPARE(m_memo->SelStart(), qsizetype{3});
        QCOMPARE(m_memo->SelLength(), qsizetype{8});
        QCOMPARE(QString::fromUtf8(m_memo->SelText()),
                 QString::fromUtf8("\xe2\x82\xac\xf0\x9f\x98\x80z"));

        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);
        QCOMPARE(text->cursorPosition(), 5);
    }

    void boundariesAgreeWithQtsRules_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("script") << QByteArray("#!/usr/bin/perl\r\nprint \"Content-type: "
                                              "text/html\\n\\n\";\r\n\r\nsub name {\r\n}");
        QTest::newRow("sentences") << QByteArray("One sentence. And another one!\r\nNext line? "
                                                 "Yes.\r\n");
        QTest::newRow("accents") << QByteArray("my $caf\xc3\xa9 = \"\xe2\x82\xac 5\";\r\n"
                                               "e\xcc\x81t\xc3\xa9 \xe4\xb8\xad\xe6\x96\x87");
        QTest::newRow("one word") << QByteArray("word");
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n\r\n");
    }

    void boundariesAgreeWithQtsRules() {
        // Where every character is one UTF-16 unit Qt's offsets and ours are the same, so every
        // answer must be the one Qt's own rules give on the whole text.
        QFETCH(QByteArray, bytes);
        m_memo->SetText(bytes);
        QVERIFY(textOf());
        const ReferenceText reference(QString::fromUtf8(bytes));
        const auto boundaries = {QAccessible::CharBoundary,      QAccessible::WordBoundary,
                                 QAccessible::SentenceBoundary,  QAccessible::LineBoundary,
                                 QAccessible::ParagraphBoundary, QAccessible::NoBoundary};
        for (int offset = -1; offset <= reference.characterCount(); ++offset) {
            for (const QAccessible::TextBoundaryType boundary : boundaries) {
                compareSide("before", offset, boundary, reference,
                            &QAccessibleTextInterface::textBeforeOffset);
                // Qt's rules for the word or sentence at an offset never return when no item
                // follows it; those have a table of their own below.
                if (boundary != QAccessible::WordBoundary &&
                    boundary != QAccessible::SentenceBoundary)
                    compareSide("at", offset, boundary, reference,
                                &QAccessibleTextInterface::textAtOffset);
                compareSide("after", offset, boundary, reference,
                            &QAccessibleTextInterface::textAfterOffset);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    void wordsAndSentencesAtAnOffset_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const QByteArray script("print \"Something\\n\";\r\nsub name {");
        const QByteArray prose("One sentence. And another one!\r\nNext line? Yes.\r\n");
        const auto word = QAccessible::WordBoundary;
        const auto sentence = QAccessible::SentenceBoundary;
        QTest::newRow("first word") << script << 2 << word << "print" << 0 << 5;
        QTest::newRow("between words") << script << 5 << word << " \"" << 5 << 7;
        QTest::newRow("quoted word") << script << 8 << word << "Something" << 7 << 16;
        QTest::newRow("n after a backslash") << script << 17 << word << "n" << 17 << 18;
        QTest::newRow("word on the next line") << script << 27 << word << "name" << 26 << 30;
        QTest::newRow("sign at the end") << script << 31 << word << " {" << 30 << 32;
        QTest::newRow("first sentence") << prose << 3 << sentence << "One sentence. " << 0 << 14;
        QTest::newRow("sentence to the line end")
            << prose << 20 << sentence << "And another one!\r\n"
            << 14 << 32;
        QTest::newRow("question") << prose << 40 << sentence << "Next line? " << 32 << 43;
        QTest::newRow("last sentence") << prose << 45 << sentence << "Yes.\r\n" << 43 << 49;
        QTest::newRow("nothing after the end") << prose << 49 << sentence << QString() << -1 << -1;
    }

    void wordsAndSentencesAtAnOffset() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, offset);
        QFETCH(QAccessible::TextBoundaryType, boundary);
        QFETCH(QString, wanted);
        m_memo->SetText(bytes);
        int start = -2;
        int end = -2;
        QCOMPARE(textOf()->textAtOffset(offset, boundary, &start, &end), wanted);
        QTEST(start, "start");
        QTEST(end, "end");
    }

    void boundariesCountCharactersBeyondUtf16() {
        // "a😀 b😀\r\nx": the emoji are one character each, two UTF-16 units each.
        m_memo->SetText("a\xf0\x9f\x98\x80 b\xf0\x9f\x98\x80\r\nx");
        QAccessibleTextInterface* text = textOf();
        const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
        int start = -1;
        int end = -1;
        QCOMPARE(text->characterCount(), 8);
        QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), emoji);
        QCOMPARE(std::pair(start, end), std::pair(1, 2));
        QCOMPARE(text->textAfterOffset(1, QAccessible::CharBoundary, &start, &end), " ");
        QCOMPARE(std::pair(start, end), std::pair(2, 3));
        QCOMPARE(text->textAtOffset(7, QAccessible::LineBoundary, &start, &end), "x");
        QCOMPARE(std::pair(start, end), std::pair(7, 8));
        QCOMPARE(text->textBeforeOffset(7, QAccessible::LineBoundary, &start, &end),
                 "a" + emoji + " b" + emoji + "\r\n");
        QCOMPARE(std::pair(start, end), std::pair(0, 7));
    }

    void queriesFollowEdits() {
        // GIVEN a two-line text a screen reader has already read
        m_memo->SetText("first line\r\nsecond");
        QAccessibleTextInterface* text = textOf();
        QCOMPARE(text->characterCount(), 18);
        // WHEN a template goes in mid-line and keys are typed on the other line
        m_memo->SetSelection(6, 0);
        m_memo->ReplaceSelection("\xc3\xa9\xe2\x82\xac");
        m_memo->SetSelection(m_memo->TextLength(), 0);
        typeText(QString::fromUtf8("!\xc3\xb1"));
        QTest::keyClick(m_memo.get(), Qt::Key_Return);
        // THEN counts, text and caret are those of the new text
        const QString expected =
            QString::fromUtf8("first \xc3\xa9\xe2\x82\xacline\r\nsecond!\xc3\xb1\r\n");
        QCOMPARE(text->characterCount(), expected.size());
        QCOMPARE(text->text(0, text->characterCount()), expected);
        QCOMPARE(text->cursorPosition(), expected.size());
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAtOffset(14, QAccessible::LineBoundary, &start, &end),
                 QString::fromUtf8("second!\xc3\xb1\r\n"));
        QCOMPARE(std::pair(start, end), std::pair(14, 24));
    }

    void editingThroughTheScreenReader() {
        m_memo->SetText("a\xc3\xa9z");
        QAccessibleEditableTextInterface* editable =
            QAccessible::queryAccessibleInterface(m_memo.get())->editableTextInterface();
        editable->insertText(2, QString::fromUtf8("1\n2\xe2\x82\xac"));
        QCOMPARE(m_memo->Text(), QByteArray("a\xc3\xa9"
                                            "1\r\n2\xe2\x82\xacz"));
        editable->deleteText(0, 2);
        QCOMPARE(m_memo->Text(), QByteArray("1\r\n2\xe2\x82\xacz"));
        editable->replaceText(3, 5, QStringLiteral("x"));
        QCOMPARE(m_memo->Text(), QByteArray("1\r\nxz"));
        // Typed text can be taken back, as if typed at the keyboard.
        QVERIFY(m_memo->CanUndo());
    }

    void characterRectsAndPointsMeet() {
        m_memo->SetText("ab\xc3\xa9\r\nxyz");
        m_memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_memo.get()));
        QAccessibleTextInterface* text = textOf();
        for (const int offset : {0, 1, 2, 5, 7}) {
            const QRect rect = text->characterRect(offset);
            QVERIFY2(rect.isValid(), qPrintable(QString::number(offset)));
            QCOMPARE(text->offsetAtPoint(rect.center()), offset);
        }
        QVERIFY(text->characterRect(5).top() > text->characterRect(0).top());
    }

    void aRunningScreenReaderHearsOfChanges() {
        // Qt turns its accessibility on only when it finds the desktop's accessibility bus and
        // is told to serve it; the end-to-end tests run this with both.
        if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            QSKIP("no accessibility bus to serve");
        QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000));
        QAccessible::installUpdateHandler(&TestMemoAccessible::record);
        m_events.clear();
        m_memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_memo.get()));

        // WHEN a text is set, a template goes in, part is selected and cut
        m_memo->SetText("\xc3\xa9t\xc3\xa9\r\nabc");
        m_memo->SetSelection(7, 0);
        m_memo->ReplaceSelection("\xe2\x82\xac");
        // The caret is told of once the editor has shown where it went.
        QTRY_VERIFY(m_events.contains("cursor 6"));
        m_memo->SetSelection(0, 2);
        QTRY_VERIFY(m_events.contains("selection 0 1"));
        m_memo->CutSelection();
        // The selection went with the cut.
        QTRY_VERIFY2(m_events.contains("selection 0 0"), qPrintable(m_events.join(" / ")));
        QAccessible::installUpdateHandler(nullptr);

        // THEN each edit was told once, in order, in characters
        const QStringList wanted{
            "insert 0 " + QString::fromUtf8("\xc3\xa9t\xc3\xa9\r\nabc"),
            "insert 5 " + QString::fromUtf8("\xe2\x82\xac"),
            "remove 0 " + QString::fromUtf8("\xc3\xa9"),
        };
        QStringList edits;
        for (const QString& event : std::as_const(m_events)) {
            if (event.startsWith("insert") || event.startsWith("remove"))
                edits.append(event);
        }
        QCOMPARE(edits, wanted);
    }

private:
    // Keys as a keyboard layout with these letters sends them.
    void typeText(const QString& text) {
        for (const QChar letter : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(m_memo.get(), &press);
        }
    }

    long send(unsigned int message) const { return platform::TScintillaMessages(*m_memo)(message); }

    QAccessibleTextInterface* textOf() const {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_memo.get());
        return accessible ? accessible->textInterface() : nullptr;
    }

    using BoundaryQuery = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType,
                                                                int*, int*) const;

    void compareSide(const char* side, int offset, QAccessible::TextBoundaryType boundary,
                     const ReferenceText& reference, BoundaryQuery query) {
        int start = -2;
        int end = -2;
        int wantedStart = -2;
        int wantedEnd = -2;
        const QString got = (textOf()->*query)(offset, boundary, &start, &end);
        const QString wanted = (reference.*query)(offset, boundary, &wantedStart, &wantedEnd);
        const QString where = QStringLiteral("%1 offset %2 boundary %3")
                                  .arg(QLatin1String(side))
                                  .arg(offset)
                                  .arg(static_cast<int>(boundary));
        QVERIFY2(got == wanted, qPrintable(where + ": [" + got + "] != [" + wanted + "]"));
        if (!wanted.isEmpty()) {
            QVERIFY2(std::pair(start, end) == std::pair(wantedStart, wantedEnd),
                     qPrintable(where + QStringLiteral(": %1-%2 != %3-%4")
                                            .arg(start)
                                            .arg(end)
                                            .arg(wantedStart)
                                            .arg(wantedEnd)));
        }
    }

    static void record(QAccessibleEvent* event) {
        switch (event->type()) {
        case QAccessible::TextInserted: {
            auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            m_events.append(QStringLiteral("insert %1 %2")
                                .arg(inserted->changePosition())
                                .arg(inserted->textInserted()));
            break;
        }
        case QAccessible::TextRemoved: {
            auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            m_events.append(QStringLiteral("remove %1 %2")
                                .arg(removed->changePosition())
                                .arg(removed->textRemoved()));
            break;
        }
        case QAccessible::TextSelectionChanged: {
            auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
            m_events.append(QStringLiteral("selection %1 %2")
                                .arg(selection->selectionStart())
                                .arg(selection->selectionEnd()));
            break;
        }
        case QAccessible::TextCaretMoved:
            m_events.append(
                QStringLiteral("cursor %1")
                    .arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition()));
            break;
        default:
            break;
        }
    }

    static inline QStringList m_events;
    std::unique_ptr<TMemo> m_memo;
};

QTEST_MAIN(TestMemoAccessible)
#include "tst_memo_accessible.moc"

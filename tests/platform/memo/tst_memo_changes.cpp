// SPDX-License-Identifier: GPL-3.0-or-later
// Listeners of the editor's SCN_MODIFIED signal hear of every insertion and deletion once, after
// it is complete, however it was made, while QScintilla's own per-change work stays off.
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_messages.h"

#include <QtTest>
#include <functional>

using platform::TMemo;
using Sci = QsciScintillaBase;

namespace {

// What a listener heard: an insertion with its bytes, or a deletion with its length.
struct Change {
    QString kind;
    int position;
    int length;
    QByteArray bytes;
    bool operator==(const Change&) const = default;
};

Change Inserted(int position, const QByteArray& bytes) {
    return {QStringLiteral("insert"), position, static_cast<int>(bytes.size()), bytes};
}

Change Deleted(int position, int length) {
    return {QStringLiteral("delete"), position, length, {}};
}

char* toString(const Change& change) {
    return QTest::toString(QStringLiteral("%1 at %2 of %3 \"%4\"")
                               .arg(change.kind)
                               .arg(change.position)
                               .arg(change.length)
                               .arg(QString::fromUtf8(change.bytes)));
}

using Action = std::function<void(TMemo&)>;

} // namespace

class TestMemoChanges : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_memo = std::make_unique<TMemo>();
        m_memo->SetText("first\r\nsecond");
        m_changes.clear();
        m_insertedTextWasThere = true;
        connect(m_memo.get(), &Sci::SCN_MODIFIED, this,
                [this](int position, int type, const char* text, int length) {
                    if (type & Sci::SC_MOD_INSERTTEXT)
                        recordInsertion(position, text, length);
                    else if (type & Sci::SC_MOD_DELETETEXT)
                        m_changes.append(Deleted(position, length));
                });
    }
    void cleanup() { m_memo.reset(); }

    void eachChangeIsToldOnceItIsComplete_data() {
        QTest::addColumn<Action>("act");
        QTest::addColumn<QList<Change>>("told");
        QTest::newRow("whole text set") << Action([](TMemo& memo) { memo.SetText("new"); })
                                        << QList<Change>{Deleted(0, 13), Inserted(0, "new")};
        QTest::newRow("template over a selection") << Action([](TMemo& memo) {
            memo.SetSelection(1, 3);
            memo.ReplaceSelection("}");
        }) << QList<Change>{Deleted(1, 3), Inserted(1, "}")};
        QTest::newRow("typed letter") << Action([](TMemo& memo) {
            memo.SetSelection(5, 0);
            QTest::keyClick(&memo, Qt::Key_X);
        }) << QList<Change>{Inserted(5, "x")};
        QTest::newRow("return") << Action([](TMemo& memo) {
            memo.SetSelection(13, 0);
            QTest::keyClick(&memo, Qt::Key_Return);
        }) << QList<Change>{Inserted(13, "\r\n")};
        QTest::newRow("backspace over a line break") << Action([](TMemo& memo) {
            memo.SetSelection(7, 0);
            QTest::keyClick(&memo, Qt::Key_Backspace);
        }) << QList<Change>{Deleted(5, 2)};
        QTest::newRow("typing undone") << Action([](TMemo& memo) {
            memo.SetSelection(0, 0);
            QTest::keyClick(&memo, Qt::Key_A);
            QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
        }) << QList<Change>{Inserted(0, "a"), Deleted(0, 1)};
        QTest::newRow("cut") << Action([](TMemo& memo) {
            memo.SetSelection(0, 7);
            memo.CutSelection();
        }) << QList<Change>{Deleted(0, 7)};
    }

    void eachChangeIsToldOnceItIsComplete() {
        QFETCH(Action, act);
        QFETCH(QList<Change>, told);
        act(*m_memo);
        QCOMPARE(m_changes, told);
        QCOMPARE(m_insertedTextWasThere, true);
    }

    void scintillaKeepsItsOwnTextNoticesToItself() {
        // Scintilla's own notices of inserted and deleted text make QScintilla count characters
        // from the start of the text and copy the changed bytes, at every key; only the notices
        // ahead of a change may reach the widget.
        const long mask = platform::TScintillaMessages(*m_memo)(Sci::SCI_GETMODEVENTMASK);
        QCOMPARE(mask & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT), 0L);
        QCOMPARE(mask & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE),
                 long{Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE});
    }

private:
    // An insertion is told once the editor holds it: the bytes told are the editor's own.
    void recordInsertion(int position, const char* text, int length) {
        const QByteArray bytes(text, length);
        m_changes.append(Inserted(position, bytes));
        if (m_memo->Text().mid(position, length) != bytes)
            m_insertedTextWasThere = false;
    }

    std::unique_ptr<TMemo> m_memo;
    QList<Change> m_changes;
    bool m_insertedTextWasThere = true;
};

QTEST_MAIN(TestMemoChanges)
#include "tst_memo_changes.moc"

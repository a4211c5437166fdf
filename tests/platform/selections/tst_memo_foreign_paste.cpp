// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting from another program on X that misbehaves as real ones do: slow, endless, silent, or
// answering only the list of formats. The window never stops for it, the paste ends whole or not
// at all, the memory it takes stays within what the editor can hold, and Escape ends it.
// Runs on X itself (tests/support/run_in_xvfb.sh), the owner a separate X client.
#include "editing/line_breaks.h"
#include "platform/files/failure_report.h"
#include "platform/memo/memo.h"
#include "support/fake_selection_owner.h"
#include "support/memo_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using platform::TMemo;
using Outcome = platform::TOutcome::Kind;
using Owner = test_support::FakeSelectionOwner;

enum class Route { Paste, MiddleClick, Drop };

Q_DECLARE_METATYPE(Owner::Behaviour)
Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Outcome)

namespace {

using namespace std::chrono_literals;

// The capacity the editor is given here: small, so that a flood shows at once.
constexpr qsizetype kCapacity = qsizetype{4} << 20;
// What the process may grow by beyond the capacity while a paste runs: the piece in hand, the
// connection's buffers, the heap's own slack.
constexpr qint64 kMemoryMargin = qint64{24} << 20;
// The longest the event loop may stop at a time while a paste runs: far above a piece's work,
// far below any wait for the owner.
constexpr qint64 kLongestStall = 100;

const QByteArray kBefore = "keep \r\n[x]\r\n end";

// The process's resident memory, or its peak since ResetPeakMemory, in bytes.
qint64 memoryFigure(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field)))
                       .trimmed()
                       .split(' ')
                       .first()
                       .toLongLong() *
                   1024;
    }
    return -1;
}
// The message of the error an outcome carries; empty without one.
QString errorOf(const platform::TOutcome& outcome) {
    try {
        outcome.ThrowIfFailed();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

bool resetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The longest gap between the ticks of a fast timer: how long the event loop stopped at most.
class StallMeter {
public:
    StallMeter() {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_clock.restart()); });
        m_clock.start();
        m_timer.start();
    }
    qint64 Longest() const { return std::max(m_longest, m_clock.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// A text with every kind of byte a paste must keep, long enough to come in pieces: NUL, bytes
// that are not UTF-8, lone CR and LF, and a CR LF cut between two pieces.
QByteArray awkwardText(std::size_t pieceBytes, int pieces) {
    QByteArray text;
    while (text.size() < static_cast<qsizetype>(pieceBytes) * pieces - 1)
        text += QByteArray("A\0B\xff\xfe\r\nx\ry\n", 11);
    text.resize(static_cast<qsizetype>(pieceBytes) * pieces - 1);
    text[static_cast<qsizetype>(pieceBytes) - 1] = '\r';
    text[static_cast<qsizetype>(pieceBytes)] = '\n';
    return text + '\0';
}

} // namespace

class TestMemoForeignPaste : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TMemo> memo;
    QStringList reported;

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on X only");
        platform::SetFailureReporter(
            [this](const std::exception& error) { reported << QString::fromUtf8(error.what()); });
    }
    void init() {
        reported.clear();
        memo = std::make_unique<TMemo>();
        memo->SetCapacity(kCapacity);
        QVERIFY(test_support::ShowEditor(*memo));
        memo->SetText(kBefore);
        memo->SetSelection(7, 3); // "[x]": the paste replaces it
    }
    void cleanup() { memo.reset(); }

    void pasteEndsWholeOrNotAtAllWithoutStoppingTheWindow_data() {
        QTest::addColumn<Route>("route");
        QTest::addColumn<Owner::Behaviour>("behaviour");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("pieceBytes");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<Outcome>("outcome");
        const QByteArray whole("A\0B\xff\xfe\r\nx\ry\n\0", 12);
        const QByteArray pieces = awkwardText(4096, 6);
        const QList<std::tuple<const char*, Route>> routes{{"pasted", Route::Paste},
                                                           {"middle click", Route::MiddleClick},
                                                           {"dropped", Route::Drop}};
        for (const auto& [name, route] : routes) {
            QTest::addRow("whole at once, %s", name)
                << route << Owner::Behaviour::Whole << whole << 0 << 0 << Outcome::Done;
            QTest::addRow("pieces at an interval, %s", name)
                << route << Owner::Behaviour::Pieces << pieces << 4096 << 400 << Outcome::Done;
            QTest::addRow("without end, %s", name)
                << route << Owner::Behaviour::Endless << QByteArray() << 65536 << 0
                << Outcome::Refused;
            QTest::addRow("never answering, %s", name)
                << route << Owner::Behaviour::Silent << QByteArray() << 0 << 0 << Outcome::Failed;
        }
        QTest::newRow("answering the formats only, pasted")
            << Route::Paste << Owner::Behaviour::FormatsOnly << QByteArray() << 0 << 0
            << Outcome::Failed;
    }
    void pasteEndsWholeOrNotAtAllWithoutStoppingTheWindow() {
        QFETCH(Route, route);
        QFETCH(Owner::Behaviour, behaviour);
        QFETCH(QByteArray, text);
        QFETCH(int, pieceBytes);
        QFETCH(int, intervalMs);
        QFETCH(Outcome, outcome);
        const char* selection = route == Route::Paste         ? "CLIPBOARD"
                                : route == Route::MiddleClick ? "PRIMARY"
                                                              : "XdndSelection";
        Owner owner(selection, {behaviour, text, static_cast<std::size_t>(pieceBytes),
                                std::chrono::milliseconds(intervalMs)});
        QVERIFY(owner.Owns());
        // The editor offered its selection as the primary one: it has heard it lost it.
        if (route == Route::MiddleClick)
            QTRY_VERIFY(!QGuiApplication::clipboard()->ownsSelection());
        QSignalSpy ended(memo.get(), &TMemo::PasteEnded);
        const qint64 memoryBefore = memoryFigure("VmRSS:");
        QVERIFY(resetPeakMemory());
        StallMeter stalls;
        // WHEN the user pastes, from the event loop as a key or a click would, or drops
        const QPoint start(1, 1); // the very start of the text
        if (route == Route::Drop) {
            const QPoint root = memo->viewport()->mapToGlobal(start);
            owner.Drop(static_cast<xcb_window_t>(memo->window()->winId()),
                       static_cast<int16_t>(root.x()), static_cast<int16_t>(root.y()));
        } else {
            QTimer::singleShot(0, memo.get(), [&] {
                if (route == Route::MiddleClick)
                    QTest::mouseClick(memo->viewport(), Qt::MiddleButton, {}, start);
                else
                    memo->PasteText();
            });
        }
        // THEN the paste ends on its own, the window going on all along
        QVERIFY(ended.wait(20000));
        const qint64 longestStall = stalls.Longest();
        const qint64 peakGrowth = memoryFigure("VmHWM:") - memoryBefore;
        qInfo("longest stall %lld ms, memory grown %lld KiB at most, %zu bytes sent", longestStall,
              peakGrowth / 1024, owner.SentBytes());
        const platform::TOutcome& pasted = memo->PasteOperation().Outcome();
        QCOMPARE(pasted.kind(), outcome);
        QVERIFY2(longestStall <= kLongestStall, qPrintable(QString::number(longestStall)));
        QVERIFY2(peakGrowth < kCapacity + kMemoryMargin, qPrintable(QString::number(peakGrowth)));
        // AND it inserted every byte where the selection was (where the click or the drop was),
        // or nothing at all
        const QByteArray inserted = editing::NormaliseLineBreaks(text);
        if (outcome != Outcome::Done)
            QCOMPARE(memo->Text(), kBefore);
        else if (route == Route::Paste)
            QCOMPARE(memo->Text(), kBefore.left(7) + inserted + kBefore.mid(10));
        else
            QCOMPARE(memo->Text(), inserted + kBefore);
        // AND the outcome carries what there is to tell, for the window to show: the capacity's
        // error when refused, nothing when the other program sent nothing; the editor itself
        // reports nothing
        QCOMPARE(errorOf(pasted), outcome == Outcome::Refused
                                      ? QStringLiteral("Text exceeds memo capacity")
                                      : QString());
        QCOMPARE(reported, QStringList());
        QVERIFY(!memo->PasteOperation().IsRunning());
        // AND the source of a drop heard it was taken exactly when its text went in
        if (route == Route::Drop)
            QTRY_COMPARE(owner.DropEnded(), outcome == Outcome::Done ? Owner::DropEnd::Taken
                                                                     : Owner::DropEnd::NotTaken);
    }

    // While the owner takes its time, the text is the editor's to keep: typing and another paste
    // are refused, and Escape ends the paste at once with nothing inserted.
    void escapeEndsARunningPaste() {
        const Owner owner("CLIPBOARD", {Owner::Behaviour::Pieces, awkwardText(1024, 20), 1024,
                                        std::chrono::milliseconds(500)});
        QVERIFY(owner.Owns());
        QSignalSpy ended(memo.get(), &TMemo::PasteEnded);
        memo->PasteText();
        QTRY_VERIFY(owner.SentBytes() > 0);
        QVERIFY(memo->PasteOperation().IsRunning());
        QTest::keyClick(memo.get(), Qt::Key_Z);
        memo->PasteText();
        QCOMPARE(memo->Text(), kBefore);
        QTest::keyClick(memo.get(), Qt::Key_Escape);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(memo->PasteOperation().Outcome().kind(), Outcome::Cancelled);
        QCOMPARE(memo->Text(), kBefore);
        QCOMPARE(memo->SelStart(), 7);
        QCOMPARE(memo->SelLength(), 3);
        // The editor is its own again.
        QTest::keyClick(memo.get(), Qt::Key_Z);
        QCOMPARE(memo->Text(), kBefore.left(7) + "z" + kBefore.mid(10));
    }

    // A drop waits for its text inside the drop event: Escape ends it there too, the drop not
    // taken and nothing inserted.
    void escapeEndsARunningDrop() {
        Owner owner("XdndSelection", {Owner::Behaviour::Pieces, awkwardText(1024, 20), 1024,
                                      std::chrono::milliseconds(500)});
        QVERIFY(owner.Owns());
        QSignalSpy ended(memo.get(), &TMemo::PasteEnded);
        // The key comes from the event loop the drop event runs, once the text is on its way.
        QTimer escape;
        connect(&escape, &QTimer::timeout, memo.get(), [&] {
            if (owner.SentBytes() == 0 || !memo->PasteOperation().IsRunning())
                return;
            escape.stop();
            QTest::keyClick(memo.get(), Qt::Key_Escape);
        });
        escape.start(20);
        const QPoint root = memo->viewport()->mapToGlobal(QPoint(1, 1));
        owner.Drop(static_cast<xcb_window_t>(memo->window()->winId()),
                   static_cast<int16_t>(root.x()), static_cast<int16_t>(root.y()));
        QVERIFY(ended.wait(20000));
        QCOMPARE(memo->PasteOperation().Outcome().kind(), Outcome::Cancelled);
        QTRY_COMPARE(owner.DropEnded(), Owner::DropEnd::NotTaken);
        QCOMPARE(memo->Text(), kBefore);
        QVERIFY(owner.SentBytes() < static_cast<std::size_t>(awkwardText(1024, 20).size()));
    }
};

QTEST_MAIN(TestMemoForeignPaste)
#include "tst_memo_foreign_paste.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Loading through Scintilla's document loader: the binding to the library's interface, the
// buffer a load reserves, loads that fail at every stage leaving the editor exactly as it was, and
// a window that goes on painting, refuses edits and can cancel while a load runs, even one stuck in
// a read.
#include "editing/line_breaks.h"
#include "platform/files/file_errors.h"
#include "platform/loading/text_load.h"
#include "platform/long_lines/long_line_styles.h"
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_loader.h"
#include "support/editor_state.h"
#include "support/held_load.h"
#include "support/limited_child.h"
#include "support/load_wait.h"
#include "support/memo_fixture.h"
#include "support/paint_counter.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>
#include <vector>

using platform::TMemo;
using test_support::EditorState;

namespace {

constexpr qint64 kMiB = qint64{1} << 20;

// Far beyond what a load that runs out of room takes; only a hang comes near it, and two of them
// stay within the test's own time limit (tests/CMakeLists.txt).
constexpr int kLoadChildSeconds = 20;

// Lets a test hold a source's read until it says so, as a read stuck in the kernel would be.
using Gate = test_support::LoadGate;

// A text given in pieces of `step` bytes: `pattern` repeated `repeat` times, optionally failing
// with a read error or held at a gate once `stopAt` bytes were given.
struct Script {
    QByteArray pattern;
    qint64 repeat = 1;
    std::size_t step = 4093;  // odd, so pieces end anywhere in a line break
    qint64 expectedSize = -1; // what the source claims; the real size when negative
    qint64 failAt = -1;
    qint64 blockAt = -1;
};

class TScriptedSource final : public platform::TTextSource {
public:
    TScriptedSource(Script script, std::shared_ptr<Gate> gate)
        : m_script(std::move(script)), m_gate(std::move(gate)) {}
    ~TScriptedSource() override {
        if (m_gate)
            m_gate->sourceGone = true;
    }
    qint64 ExpectedSize() const override {
        return m_script.expectedSize >= 0 ? m_script.expectedSize : total();
    }
    std::size_t Read(char* buffer, std::size_t size) override {
        if (m_script.blockAt >= 0 && m_given >= m_script.blockAt && m_gate) {
            m_gate->WaitOpen();
            m_script.blockAt = -1;
        }
        if (m_script.failAt >= 0 && m_given >= m_script.failAt)
            platform::file_errors::ThrowCannotOpen(QStringLiteral("piece.cgi"));
        qint64 end =
            std::min(total(), m_given + static_cast<qint64>(std::min(size, m_script.step)));
        for (const qint64 stop : {m_script.failAt, m_script.blockAt})
            if (stop > m_given)
                end = std::min(end, stop);
        const qint64 patternSize = m_script.pattern.size();
        for (qint64 at = m_given; at < end; ++at)
            *buffer++ = m_script.pattern[at % patternSize];
        const qint64 given = end - m_given;
        m_given = end;
        return static_cast<std::size_t>(given);
    }
    bool Changed() const override { return false; } // the script is fixed
    void Restart() override { m_given = 0; }

private:
    qint64 total() const { return m_script.pattern.size() * m_script.repeat; }

    Script m_script;
    std::shared_ptr<Gate> m_gate;
    qint64 m_given = 0;
};

std::unique_ptr<platform::TTextSource> source(Script script, std::shared_ptr<Gate> gate = nullptr) {
    return std::make_unique<TScriptedSource>(std::move(script), std::move(gate));
}

QByteArray repeated(const QByteArray& pattern, qint64 repeat) {
    return pattern.repeated(static_cast<qsizetype>(repeat));
}

// A text of several of the load's pieces, so that differences can fall in any piece.
QByteArray largeText() {
    return repeated("my $line = 'of a script';\r\n", 3 * platform::TTextLoad::kPieceSize / 27);
}

} // namespace

Q_DECLARE_METATYPE(Script)

class TestMemoLoader : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TMemo> memo;
    std::shared_ptr<Gate> gate;
    // How the loads started in the background ended, as the main window sees it.
    std::unique_ptr<test_support::LoadEndings> ending;

    bool editable() const {
        return platform::TScintillaMessages(*memo)(QsciScintillaBase::SCI_GETREADONLY) == 0;
    }

private slots:
    void init() {
        memo = std::make_unique<TMemo>();
        gate = std::make_shared<Gate>();
        ending = std::make_unique<test_support::LoadEndings>(*memo);
    }
    void cleanup() {
        ending.reset();
        memo.reset();
        // A read left stuck by a test returns now, and its abandoned load ends on its own.
        gate->Open();
        QVERIFY(QTest::qWaitFor([this] { return gate->sourceGone || !gate->reached; }, 5000));
        const bool busyCursorLeft = QApplication::overrideCursor() != nullptr;
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        QVERIFY2(!busyCursorLeft, "the busy cursor outlived a load");
    }

    void bindingMatchesTheLibrarysLoader() {
        using Sci = QsciScintillaBase;
        // GIVEN a loader from the library, reached only through the interface declared here
        auto* loader = reinterpret_cast<Scintilla::ILoader*>(memo->SendScintilla(
            Sci::SCI_CREATELOADER, 16UL, static_cast<long>(Sci::SC_DOCUMENTOPTION_STYLES_NONE)));
        QVERIFY(loader != nullptr);
        // WHEN bytes are added in two calls and the document is shown
        QCOMPARE(platform::LoaderAddData(loader, "ab\r\n", 4), int{Sci::SC_STATUS_OK});
        QCOMPARE(platform::LoaderAddData(loader, "c\0d", 3), int{Sci::SC_STATUS_OK});
        void* document = platform::LoaderConvertToDocument(loader);
        QVERIFY(document != nullptr);
        memo->SendScintilla(Sci::SCI_SETDOCPOINTER, 0UL,
                            static_cast<long>(reinterpret_cast<std::intptr_t>(document)));
        // THEN the editor shows exactly those bytes, as two lines, in that document
        QCOMPARE(reinterpret_cast<void*>(memo->SendScintilla(Sci::SCI_GETDOCPOINTER)), document);
        memo->SendScintilla(Sci::SCI_RELEASEDOCUMENT, 0UL,
                            static_cast<long>(reinterpret_cast<std::intptr_t>(document)));
        QCOMPARE(memo->Text(), QByteArray("ab\r\nc\0d", 7));
        QCOMPARE(platform::TScintillaMessages(*memo)(Sci::SCI_GETLINECOUNT), 2L);
        // AND a loader released unconverted drops its last reference
        auto* dropped = reinterpret_cast<Scintilla::ILoader*>(
            memo->SendScintilla(Sci::SCI_CREATELOADER, 0UL, 0L));
        QCOMPARE(platform::LoaderAddData(dropped, "x", 1), int{Sci::SC_STATUS_OK});
        QCOMPARE(platform::LoaderRelease(dropped), 0);
    }

    void loadGivesTheSourcesTextHoweverItDiffers_data() {
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<QByteArray>("file");
        const QByteArray large = largeText();
        QByteArray lastByteOther = large;
        lastByteOther[lastByteOther.size() - 3] = 'X';
        QByteArray middleOther = large;
        middleOther[middleOther.size() / 2] = 'X';
        QTest::newRow("empty editor") << QByteArray() << large;
        QTest::newRow("differs in the first byte") << large << ("X" + large.mid(1));
        QTest::newRow("differs in the middle piece") << large << middleOther;
        QTest::newRow("differs in the last piece") << large << lastByteOther;
        QTest::newRow("shown text and more") << large << (large + "1;\n");
        QTest::newRow("a start of the shown text") << large << large.left(large.size() - 100);
        QTest::newRow("empty file") << large << QByteArray();
        QTest::newRow("same text with LF breaks") << QByteArray("a\r\n") << QByteArray("a\r\nb\n");
    }
    void loadGivesTheSourcesTextHoweverItDiffers() {
        QFETCH(QByteArray, shown);
        QFETCH(QByteArray, file);
        // GIVEN an editor with a text and history
        test_support::GiveEditorHistory(*memo, shown);
        // WHEN another text is loaded in pieces
        memo->LoadFrom(source({file, 1, 65537}));
        // THEN the editor holds it, normalised, caret at the start, with nothing to undo
        QVERIFY(memo->Text() == editing::NormaliseLineBreaks(file));
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(memo->SelLength(), 0);
        QVERIFY(!memo->CanUndo());
        // AND it edits as any text does: Return gives CR LF, and the edit can be undone
        const platform::TScintillaMessages sci(*memo);
        sci(QsciScintillaBase::SCI_NEWLINE);
        QCOMPARE(memo->Text().left(2), QByteArray("\r\n"));
        QVERIFY(memo->CanUndo());
    }

    void sameTextAgainChangesNothing_data() {
        QTest::addColumn<bool>("inBackground");
        QTest::newRow("LoadFrom") << false;
        QTest::newRow("StartLoadFrom") << true;
    }
    void sameTextAgainChangesNothing() {
        QFETCH(bool, inBackground);
        // GIVEN an editor with a text of several pieces, a selection and history
        const QByteArray large = largeText();
        test_support::GiveEditorHistory(*memo, large);
        const EditorState before = EditorState::of(*memo);
        // WHEN the same text is loaded, with LF breaks this time
        QByteArray withLf = before.text;
        withLf.replace("\r\n", "\n");
        if (inBackground) {
            memo->StartLoadFrom(source({withLf}));
            QVERIFY(test_support::WaitForLoad(*memo));
        } else {
            memo->LoadFrom(source({withLf}));
        }
        // THEN caret, selection and undo history are as they were
        QCOMPARE(EditorState::of(*memo), before);
        QVERIFY(ending->error().isEmpty());
    }

    void failureAtAnyStageLeavesEditorAlone_data() {
        QTest::addColumn<Script>("script");
        QTest::addColumn<qint64>("capacity");
        QTest::addColumn<QString>("message");
        const QString cannotOpen = QStringLiteral("Cannot open file piece.cgi");
        const QString tooLarge = QStringLiteral("Text exceeds memo capacity");
        const QByteArray line = "print 1;\n";
        QTest::newRow("read error at the start")
            << Script{line, 1000, 4093, -1, 0} << kMiB * 256 << cannotOpen;
        QTest::newRow("read error after two pieces")
            << Script{line, 400000, 4093, -1, 3 * kMiB} << kMiB * 256 << cannotOpen;
        QTest::newRow("read error just before the end")
            << Script{line, 1000, 4093, -1, 8999} << kMiB * 256 << cannotOpen;
        QTest::newRow("capacity passed by the bytes read")
            << Script{line, 400000} << kMiB * 2 << tooLarge;
        QTest::newRow("capacity passed only by normalising")
            << Script{"\n", 3 * kMiB / 2} << 2 * kMiB << tooLarge;
        QTest::newRow("capacity passed by a source larger than it said")
            << Script{line, 400000, 65536, kMiB} << kMiB * 2 << tooLarge;
    }
    void failureAtAnyStageLeavesEditorAlone() {
        QFETCH(Script, script);
        QFETCH(qint64, capacity);
        QFETCH(QString, message);
        // GIVEN an editor with a text, a selection and history
        test_support::GiveEditorHistory(*memo, "#!/usr/bin/perl\r\nprint 0;\r\n");
        const EditorState before = EditorState::of(*memo);
        memo->SetCapacity(capacity);
        // WHEN a load fails part-way, in the background as File > Open runs it
        memo->StartLoadFrom(source(script));
        QVERIFY(test_support::WaitForLoad(*memo));
        // THEN its error is reported once and the editor is exactly as it was, and editable
        QCOMPARE(ending->ended(), 1);
        QCOMPARE(ending->error(), message);
        QCOMPARE(EditorState::of(*memo), before);
        QVERIFY(editable());
        // AND the same failure from LoadFrom leaves it alone too
        try {
            memo->LoadFrom(source(script));
            QFAIL("the load did not fail");
        } catch (const platform::Exception& error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
        QCOMPARE(EditorState::of(*memo), before);
    }

    void aLoadReservesForItsTextButNoMoreThanTheCapacityAndRoomToType_data() {
        QTest::addColumn<Script>("script");
        QTest::addColumn<qint64>("capacity");
        QTest::newRow("a source that claims far more than the capacity")
            << Script{"print 1;\r\n", 3 * kMiB / 10, 65536, 64 * kMiB} << 4 * kMiB;
        QTest::newRow("a text that normalising makes fill the capacity")
            << Script{"\n", 3 * kMiB / 4} << 3 * kMiB / 2 + 16 * 1024;
        QTest::newRow("a text well under the capacity")
            << Script{"print 1;\n", kMiB / 3} << 64 * kMiB;
    }
    void aLoadReservesForItsTextButNoMoreThanTheCapacityAndRoomToType() {
        QFETCH(Script, script);
        QFETCH(qint64, capacity);
        // GIVEN a load into an empty editor, its document's buffer asked of Scintilla
        std::vector<std::size_t> reserved;
        auto makeLoader = [this, &reserved](std::size_t bytes, bool) {
            reserved.push_back(bytes);
            return reinterpret_cast<Scintilla::ILoader*>(
                memo->SendScintilla(QsciScintillaBase::SCI_CREATELOADER, bytes,
                                    long{QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE}));
        };
        const QByteArray wanted =
            editing::NormaliseLineBreaks(repeated(script.pattern, script.repeat));
        platform::TTextLoad load(source(script), makeLoader, QByteArrayView(), capacity);
        // WHEN it runs to its end
        load.Run();
        QCOMPARE(load.Result(), platform::TTextLoad::Outcome::Loaded);
        // THEN the buffer was reserved once, for the whole text and room to type, and never for
        // more than the editor can hold with that room
        QCOMPARE(reserved.size(), std::size_t{1});
        const auto asked = static_cast<qint64>(reserved.front());
        QVERIFY2(asked >= wanted.size() + platform::RoomToType(wanted.size()),
                 qPrintable(QString::number(asked)));
        QVERIFY2(asked <= capacity + platform::RoomToType(capacity),
                 qPrintable(QString::number(asked)));
        // AND the document holds the text
        void* document = load.TakeDocument();
        QVERIFY(document != nullptr);
        memo->SendScintilla(QsciScintillaBase::SCI_SETDOCPOINTER, 0UL,
                            static_cast<long>(reinterpret_cast<std::intptr_t>(document)));
        memo->SendScintilla(QsciScintillaBase::SCI_RELEASEDOCUMENT, 0UL,
                            static_cast<long>(reinterpret_cast<std::intptr_t>(document)));
        QVERIFY(memo->Text() == wanted);
    }

    // Whether the document has style bytes follows the text read, not the size the source
    // claimed: a document begun for the wrong size is read again into one of the right kind.
    void aLoadsStylesFollowTheTextReadNotTheSizeClaimed_data() {
        QTest::addColumn<Script>("script");
        QTest::addColumn<bool>("styled");
        QTest::newRow("claims a large text, gives a small one")
            << Script{"print 1;\r\n", kMiB / 10, 65536, 64 * kMiB} << true;
        QTest::newRow("claims a small text, gives a large one")
            << Script{"print 1;\r\n", 3 * kMiB / 10, 65536, kMiB} << false;
        QTest::newRow("claims its size") << Script{"print 1;\r\n", 3 * kMiB / 10, 65536} << false;
    }
    void aLoadsStylesFollowTheTextReadNotTheSizeClaimed() {
        QFETCH(Script, script);
        QFETCH(bool, styled);
        // GIVEN a load into an editor showing another text
        memo->SetText("x\r\n");
        std::vector<bool> asked;
        auto makeLoader = [this, &asked](std::size_t bytes, bool withStyles) {
            asked.push_back(withStyles);
            return reinterpret_cast<Scintilla::ILoader*>(
                memo->SendScintilla(QsciScintillaBase::SCI_CREATELOADER, bytes,
                                    platform::TLongLineStyles::DocumentOptions(withStyles)));
        };
        const QByteArray wanted = repeated(script.pattern, script.repeat);
        platform::TTextLoad load(source(script), makeLoader, QByteArrayView(), 64 * kMiB);
        // WHEN it runs to its end
        load.Run();
        QCOMPARE(load.Result(), platform::TTextLoad::Outcome::Loaded);
        // THEN its document has the styles the rule gives the text read
        QVERIFY(!asked.empty());
        QCOMPARE(asked.back(), styled);
        QCOMPARE(platform::NeedsStyleBytes(static_cast<std::size_t>(wanted.size()), false), styled);
        void* document = load.TakeDocument();
        QVERIFY(document != nullptr);
        memo->SendScintilla(QsciScintillaBase::SCI_SETDOCPOINTER, 0UL,
                            static_cast<long>(reinterpret_cast<std::intptr_t>(document)));
        memo->SendScintilla(QsciScintillaBase::SCI_RELEASEDOCUMENT, 0UL,
                            static_cast<long>(reinterpret_cast<std::intptr_t>(document)));
        QCOMPARE(platform::TLongLineStyles::HasStyles(
                     memo->SendScintilla(QsciScintillaBase::SCI_GETDOCUMENTOPTIONS)),
                 styled);
        QVERIFY(memo->Text() == wanted);
    }

    void allocationFailureLeavesEditorAlone_data() {
        QTest::addColumn<qint64>("claimedSize");
        QTest::newRow("the document's buffer cannot be had") << qint64{-1};
        QTest::newRow("the buffer cannot grow while adding") << kMiB;
    }
    void allocationFailureLeavesEditorAlone() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("a limited address space cannot work under AddressSanitizer");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        QSKIP("a limited address space cannot work under AddressSanitizer");
#endif
#endif
        QFETCH(qint64, claimedSize);
        test_support::GiveEditorHistory(*memo, "#!/usr/bin/perl\r\n");
        const EditorState before = EditorState::of(*memo);
        memo->SetCapacity(qint64{1} << 30);
        const auto loadWithLittleRoom = [&] {
            // GIVEN room for 256 MiB more than this process has mapped
            const rlim_t inUse = test_support::AddressSpaceInUse();
            if (inUse == 0 || !test_support::LimitAddressSpace(inUse + 256 * kMiB))
                return 3;
            // WHEN 600 MiB of lone CRs (1.2 GiB once normalised) are loaded
            try {
                memo->LoadFrom(source({"\r", 600 * kMiB, 1 << 20, claimedSize}));
                return 5;
            } catch (const platform::EOutOfResources&) {
                // THEN the load fails as too large, the editor as it was; a small load still works
                if (!(EditorState::of(*memo) == before))
                    return 6;
                memo->LoadFrom(source({"ok\n"}));
                return memo->Text() == "ok\r\n" ? 0 : 7;
            } catch (...) {
                return 8;
            }
        };
        const test_support::ChildEnd end = test_support::RunInBoundedChild(
            QTest::currentDataTag(), loadWithLittleRoom, kLoadChildSeconds);
        QVERIFY2(!end.hung, "the load with little room hung");
        QVERIFY2(!end.signalled, "the child died instead of failing the load");
        QCOMPARE(end.code, 0);
    }

    void windowPaintsAndRefusesEditsDuringALoad() {
        // GIVEN a shown editor whose load is held in the middle of a read
        test_support::GiveEditorHistory(*memo, "#!/usr/bin/perl\r\n");
        const EditorState before = EditorState::of(*memo);
        memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(memo.get()));
        const test_support::PaintCounter paints(memo->viewport());
        memo->StartLoadFrom(source({"print 2;\n", 200000, 65536, -1, -1, kMiB}, gate));
        QVERIFY(gate->WaitReached());
        // WHEN the window is asked to repaint, and the user types, pastes and clicks
        memo->viewport()->update();
        QVERIFY(QTest::qWaitFor([&paints] { return paints.Count() > 0; }, 5000));
        QTest::keyClicks(memo.get(), QStringLiteral("typed"));
        QTest::keyClick(memo.get(), Qt::Key_Backspace);
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        // THEN it painted while loading, with the wait cursor, and nothing changed the text
        QVERIFY(memo->LoadOperation().IsRunning());
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QCOMPARE(memo->Text(), before.text);
        QCOMPARE(memo->SelStart(), before.selStart);
        QCOMPARE(memo->SelLength(), before.selLength);
        // AND once the read returns, the whole new text is there and the editor takes keys
        gate->Open();
        QVERIFY(test_support::WaitForLoad(*memo));
        QVERIFY(memo->Text() == repeated("print 2;\r\n", 200000));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QTest::keyClick(memo.get(), Qt::Key_A);
        QVERIFY(memo->Text().startsWith("aprint 2;\r\n"));
    }

    void escapeCancelsEvenAReadThatDoesNotReturn() {
        // GIVEN a load stuck in a read after a first piece went into the new document
        test_support::GiveEditorHistory(*memo, "#!/usr/bin/perl\r\n");
        const EditorState before = EditorState::of(*memo);
        memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(memo.get()));
        memo->StartLoadFrom(source({"print 3;\n", 400000, 65536, -1, -1, 2 * kMiB}, gate));
        QVERIFY(gate->WaitReached());
        // WHEN the user presses Escape
        QTest::keyClick(memo.get(), Qt::Key_Escape);
        // THEN the load ends at once, the editor as it was and taking keys again
        QVERIFY(!memo->LoadOperation().IsRunning());
        QCOMPARE(ending->ended(), 1);
        QVERIFY(ending->error().isEmpty());
        QCOMPARE(EditorState::of(*memo), before);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QTest::keyClick(memo.get(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(memo.get(), Qt::Key_B);
        QCOMPARE(memo->Text(), before.text + "b");
        const QByteArray edited = memo->Text();
        // AND when the read returns at last, the abandoned load leaves the editor alone
        gate->Open();
        QVERIFY(QTest::qWaitFor([this] { return gate->sourceGone.load(); }, 5000));
        QTest::qWait(50); // any stray notice from the abandoned load would arrive now
        QCOMPARE(memo->Text(), edited);
        QCOMPARE(ending->ended(), 1);
    }

    void editorClosedDuringALoad() {
        // GIVEN a load stuck in a read
        memo->StartLoadFrom(source({"print 4;\n", 400000, 65536, -1, -1, kMiB}, gate));
        QVERIFY(gate->WaitReached());
        // WHEN the editor goes, as when the window is closed, and the read returns later
        memo.reset();
        gate->Open();
        // THEN the abandoned load ends on its own without touching what is gone
        QVERIFY(QTest::qWaitFor([this] { return gate->sourceGone.load(); }, 5000));
    }
};

QTEST_MAIN(TestMemoLoader)
#include "platform/scintilla/scintilla_messages.h"
#include "tst_memo_loader.moc"

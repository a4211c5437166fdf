// SPDX-License-Identifier: GPL-3.0-or-later
// A long line is styled in runs the position cache keeps (long_line_runs.h). Nothing of that may
// show: caret, selection, saved bytes, font, find and the accessible work on a long line exactly
// as on a short one, and the runs stay those of a fresh cutting however the line is edited.
#include "platform/loading/text_load.h"
#include "platform/long_lines/long_line_finder.h"
#include "platform/long_lines/long_line_runs.h"
#include "platform/long_lines/long_line_styles.h"
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_messages.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <memory>
#include <vector>

using platform::TMemo;

namespace {

constexpr qsizetype kLong = 4096; // well past the length from which lines are cut into runs
constexpr auto kLongLine = static_cast<qsizetype>(platform::kLongLine);
constexpr auto kAlwaysStyled = static_cast<qsizetype>(platform::kAlwaysStyled);

long Sci(const TMemo& memo, unsigned int message, unsigned long wParam = 0, long lParam = 0) {
    return platform::TScintillaMessages(memo)(message, wParam, lParam);
}

// `piece` repeated to at least `length` bytes.
QByteArray Repeated(const QByteArray& piece, qsizetype length) {
    QByteArray text;
    while (text.size() < length)
        text += piece;
    return text;
}

// A line of exactly `length` bytes, none of them a line break.
QByteArray Line(qsizetype length) {
    return Repeated("Zm9vYmFy0123+/", length).left(length);
}

// Short lines of exactly `size` bytes in all, each ending in CR LF.
QByteArray ShortLines(qsizetype size) {
    QByteArray text = Repeated("my $short = 'line';\r\n", size).left(size - 2);
    if (text.endsWith('\r'))
        text.back() = 'x';
    return text + "\r\n";
}

bool HasStyles(const TMemo& memo) {
    return (Sci(memo, QsciScintillaBase::SCI_GETDOCUMENTOPTIONS) &
            QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE) == 0;
}

std::unique_ptr<TMemo> ShownMemo(const QByteArray& text) {
    auto memo = std::make_unique<TMemo>();
    memo->resize(640, 240);
    memo->SetText(text);
    memo->show();
    if (!QTest::qWaitForWindowExposed(memo.get()))
        return nullptr;
    memo->viewport()->repaint();
    return memo;
}

// Makes Scintilla style and lay out everything it shows, as a paint does.
void Paint(TMemo& memo) {
    memo.viewport()->repaint();
    QCoreApplication::processEvents();
}

void Type(TMemo& memo, int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&memo, static_cast<Qt::Key>(key), modifiers);
}

// Characters typed as a keyboard with them on its keys sends them.
void TypeText(TMemo& memo, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&memo, &press);
    }
}

// What Undo and Redo leave besides the text: caret, selection, modified, undo and redo there.
QList<qsizetype> UndoState(const TMemo& memo) {
    return {memo.SelStart(), memo.SelLength(), Sci(memo, QsciScintillaBase::SCI_GETMODIFY),
            Sci(memo, QsciScintillaBase::SCI_CANUNDO), Sci(memo, QsciScintillaBase::SCI_CANREDO)};
}

// The runs of the texts' table: a piece of each kind of character, repeated.
void AddTexts() {
    QTest::addColumn<QByteArray>("piece");
    QTest::newRow("ascii") << QByteArray("iVBORw0KGgoAAAANSUhEUgAAAAEAAAAB/x+y=");
    QTest::newRow("multi-byte utf-8") << QByteArray(
        "caf\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80 \xE4\xB8\xAD\xE6\x96\x87 e\xCC\x81");
    QTest::newRow("invalid bytes") << QByteArray("ab\xFF\xC3(\xE2\x82z\x80\xF0\x9F q\xC0\xAF");
    QTest::newRow("tabs") << QByteArray("a\tbb\t\tccc\tx y");
    QTest::newRow("control characters") << QByteArray("a\x01"
                                                      "b\x7F"
                                                      "c\x1B[0m"
                                                      "d\x00"
                                                      "e",
                                                      13);
}

} // namespace

class TestMemoLongLines : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A face without kerning, so that a long line and a short one measure each character
        // alike to the pixel wherever either is cut into runs.
        QFont mono(QStringLiteral("Liberation Mono"));
        mono.setPointSize(10);
        QApplication::setFont(mono);
    }

    // The style bytes of every long line are those a fresh cutting of its text gives, after
    // edits anywhere: at the end, in the middle, a line split in two and joined again.
    void runsStayThoseOfAFreshCutting_data() {
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<QString>("edits"); // E: type at the end, M: type in the middle,
                                            // S: split the line, J: join it again, D: delete
        QTest::newRow("typing at the end") << QByteArray("Zm9vYmFy0123+/") << "EEEEEE";
        QTest::newRow("typing in the middle") << QByteArray("Zm9vYmFy0123+/") << "MMMDDM";
        QTest::newRow("split and joined") << QByteArray("var a=function(){return 1};") << "SMJE";
        QTest::newRow("multi-byte")
            << QByteArray("\xC3\xA9\xE2\x82\xAC x\xF0\x9F\x98\x80") << "EMSDJ";
    }
    void runsStayThoseOfAFreshCutting() {
        QFETCH(QByteArray, piece);
        QFETCH(QString, edits);
        auto memo = ShownMemo("short first line\r\n" + Repeated(piece, kLong) + "\r\nlast\r\n");
        QVERIFY(memo);
        const long line = 1;
        for (const QChar edit : edits) {
            const long start = Sci(*memo, QsciScintillaBase::SCI_POSITIONFROMLINE, line);
            const long end = Sci(*memo, QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
            const long middle = (start + end) / 2;
            if (edit == 'E' || edit == 'M' || edit == 'S' || edit == 'J') {
                memo->SetSelection(edit == 'E' ? end : edit == 'J' ? start - 2 : middle, 0);
                if (edit == 'J')
                    Type(*memo, Qt::Key_Delete);
                else if (edit == 'S')
                    Type(*memo, Qt::Key_Return);
                else
                    TypeText(*memo, QStringLiteral("q\u00E9"));
            } else {
                memo->SetSelection(middle, 0);
                Type(*memo, Qt::Key_Backspace);
            }
            Paint(*memo);
            for (unsigned long shown = 0;
                 static_cast<long>(shown) < Sci(*memo, QsciScintillaBase::SCI_GETLINECOUNT);
                 ++shown) {
                const long from = Sci(*memo, QsciScintillaBase::SCI_POSITIONFROMLINE, shown);
                const long to = Sci(*memo, QsciScintillaBase::SCI_GETLINEENDPOSITION, shown);
                const QByteArray text = memo->Text().mid(from, to - from);
                std::vector<char> wanted(static_cast<std::size_t>(text.size()), 0);
                if (text.size() >= 1024)
                    platform::long_line_runs::StyleRuns(text.constData(), wanted.size(), 0, 0,
                                                        wanted.data());
                for (long i = 0; i < text.size(); ++i)
                    QVERIFY2(Sci(*memo, QsciScintillaBase::SCI_GETSTYLEAT,
                                 static_cast<unsigned long>(from + i)) ==
                                 wanted[static_cast<std::size_t>(i)],
                             qPrintable(QStringLiteral("after %1: line %2, byte %3")
                                            .arg(edit)
                                            .arg(shown)
                                            .arg(i)));
            }
        }
    }

    // Style bytes cost a byte per byte of text: a document carries them while its text is small
    // enough that they fit the memory a load may take, or has a long line. At that size and a
    // byte over it, a long line at the length and just under it in a larger text, set, loaded
    // and loaded in the background, with the long line in the first piece a load reads or after
    // it (which reads the file again); each time over a text of the other kind, so that the
    // document is swapped both ways, and the text, the undo history and the character index come
    // through as for any new text.
    void styleBytesOnlyForASmallTextOrALongLine_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("styled");
        const QByteArray half = ShortLines(kAlwaysStyled / 2);
        QTest::newRow("a small text, a line just under the length") << Line(kLongLine - 1) + "\r\n"
                                                                    << true;
        QTest::newRow("short lines, at the size always styled")
            << ShortLines(kAlwaysStyled) << true;
        QTest::newRow("short lines, a byte over it") << ShortLines(kAlwaysStyled + 1) << false;
        QTest::newRow("a larger text, a line just under the length")
            << half + Line(kLongLine - 1) + "\r\n" + half << false;
        QTest::newRow("a larger text, a line at the length in the first piece read")
            << Line(kLongLine) + "\r\n" + half + half << true;
        QTest::newRow("a larger text, a line at the length after the first piece read")
            << half + half + Line(kLongLine) + "\r\nlast\r\n"
            << true;
    }
    void styleBytesOnlyForASmallTextOrALongLine() {
        QFETCH(QByteArray, text);
        QFETCH(bool, styled);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("script.cgi"));
        QFile script(file);
        QVERIFY(script.open(QIODevice::WriteOnly) && script.write(text) == text.size());
        script.close();
        const QByteArray otherKind = styled ? ShortLines(kAlwaysStyled + 1) : Line(kLongLine);
        for (const QString& way : {QStringLiteral("set"), QStringLiteral("loaded"),
                                   QStringLiteral("loaded in the background")}) {
            auto memo = ShownMemo(otherKind);
            QVERIFY(memo);
            QCOMPARE(HasStyles(*memo), !styled);
            Sci(*memo, QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32);
            if (way == QLatin1String("set")) {
                memo->SetText(text);
            } else if (way == QLatin1String("loaded")) {
                memo->LoadText(file);
            } else {
                memo->StartLoadText(file);
                QTRY_VERIFY_WITH_TIMEOUT(!memo->LoadOperation().IsRunning(), 10000);
            }
            QVERIFY2(HasStyles(*memo) == styled, qPrintable(way));
            QVERIFY(memo->Text() == text);
            QVERIFY(!memo->CanUndo());
            QCOMPARE(Sci(*memo, QsciScintillaBase::SCI_GETLINECHARACTERINDEX),
                     long{QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32});
            const long lastLine = Sci(*memo, QsciScintillaBase::SCI_GETLINECOUNT) - 1;
            QCOMPARE(Sci(*memo, QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE,
                         static_cast<unsigned long>(lastLine),
                         QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32),
                     long(text.size()));
        }
    }

    // The position cache keeps the runs of the long lines shown, four places for each run of the
    // longest and a quarter more (the next prime from there) and kLeastCachedRuns at least; a
    // text without a long line leaves it at Scintilla's size.
    void positionCacheIsSizedByTheLongestLineShown_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<long>("leastPlaces");
        QTest::addColumn<long>("mostPlaces");
        constexpr long kDefault = 1024;
        constexpr long kLeast = platform::TLongLineStyles::kLeastCachedRuns;
        constexpr qsizetype kHuge = 256 * 1024;
        const long hugeRuns = long{kHuge} / long{platform::long_line_runs::kShortestRun} + 1;
        QTest::newRow("short lines only") << ShortLines(64 * 1024) << kDefault << kDefault;
        QTest::newRow("a long line") << Line(kLong) + "\r\n" << kLeast << kLeast;
        QTest::newRow("a line needing more than the least") << Line(kHuge) + "\r\n"
                                                            << 4 * hugeRuns << 5 * hugeRuns + 200;
    }
    void positionCacheIsSizedByTheLongestLineShown() {
        QFETCH(QByteArray, text);
        QFETCH(long, leastPlaces);
        QFETCH(long, mostPlaces);
        auto memo = ShownMemo(text);
        QVERIFY(memo);
        Paint(*memo);
        const long places = Sci(*memo, QsciScintillaBase::SCI_GETPOSITIONCACHE);
        QVERIFY2(places >= leastPlaces && places <= mostPlaces,
                 qPrintable(QString::number(places)));
    }

    // An edit that gives a text too large to carry style bytes without one its first long line
    // brings them with it, once the event that made it has returned: the text, the caret and the
    // scrolled place stay, and the long line is cut into runs. An edit that stops just under the
    // length leaves the document as it was.
    void anEditMakingTheFirstLongLineBringsStyles_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("styled");
        QTest::newRow("a letter typed to the length") << Line(kLongLine - 1) << "type" << true;
        QTest::newRow("a letter typed to just under") << Line(kLongLine - 2) << "type" << false;
        QTest::newRow("a paste to the length") << Line(kLongLine - 3) << "paste" << true;
        QTest::newRow("a paste to just under") << Line(kLongLine - 4) << "paste" << false;
        QTest::newRow("two lines joined to the length")
            << Line(kLongLine / 2) + "\r\n" + Line(kLongLine / 2) << "join" << true;
        QTest::newRow("two lines joined to just under")
            << Line(kLongLine / 2) + "\r\n" + Line(kLongLine / 2 - 1) << "join" << false;
    }
    void anEditMakingTheFirstLongLineBringsStyles() {
        QFETCH(QByteArray, line);
        QFETCH(QString, edit);
        QFETCH(bool, styled);
        const QByteArray before = ShortLines(kAlwaysStyled);
        auto memo = ShownMemo(before + line + "\r\nlast\r\n");
        QVERIFY(memo);
        QVERIFY(!HasStyles(*memo));
        const qsizetype end = before.size() + line.size();
        QByteArray wanted = memo->Text();
        if (edit == QLatin1String("type")) {
            memo->SetSelection(end, 0);
            TypeText(*memo, QStringLiteral("q"));
            wanted.insert(end, "q");
        } else if (edit == QLatin1String("paste")) {
            QApplication::clipboard()->setText(QStringLiteral("xyz"));
            memo->SetSelection(end, 0);
            memo->PasteText();
            wanted.insert(end, "xyz");
        } else {
            memo->SetSelection(before.size() + kLongLine / 2, 0);
            Type(*memo, Qt::Key_Delete);
            wanted.remove(before.size() + kLongLine / 2, 2);
        }
        const qsizetype caret = memo->SelStart();
        const long firstShown = Sci(*memo, QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
        QCoreApplication::processEvents();
        QCOMPARE(HasStyles(*memo), styled);
        QVERIFY(memo->Text() == wanted);
        QCOMPARE(memo->SelStart(), caret);
        QCOMPARE(memo->SelLength(), 0);
        QCOMPARE(Sci(*memo, QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), firstShown);
        if (styled) {
            Paint(*memo);
            const unsigned long at = static_cast<unsigned long>(before.size());
            QVERIFY(Sci(*memo, QsciScintillaBase::SCI_GETSTYLEAT, at + 40) !=
                        Sci(*memo, QsciScintillaBase::SCI_GETSTYLEAT, at + 2) ||
                    Sci(*memo, QsciScintillaBase::SCI_GETSTYLEAT, at + 80) !=
                        Sci(*memo, QsciScintillaBase::SCI_GETSTYLEAT, at + 2));
        }
    }

    // In a text small enough to carry style bytes from the start, an edit that makes its first
    // long line changes nothing of the document: Undo takes back every edit, the one before the
    // long line included, and the long line is cut into runs.
    void anEditMakingTheFirstLongLineInASmallTextKeepsUndo_data() {
        QTest::addColumn<QString>("edit");
        QTest::newRow("a letter typed") << "type";
        QTest::newRow("a paste") << "paste";
        QTest::newRow("two lines joined") << "join";
    }
    void anEditMakingTheFirstLongLineInASmallTextKeepsUndo() {
        QFETCH(QString, edit);
        const QByteArray before = Repeated("short\r\n", 300);
        const QByteArray line = edit == QLatin1String("join")
                                    ? Line(kLongLine / 2) + "\r\n" + Line(kLongLine / 2)
                                    : Line(kLongLine - 1);
        const QByteArray original = before + line + "\r\nlast\r\n";
        auto memo = ShownMemo(original);
        QVERIFY(memo);
        memo->SetSelection(0, 0);
        TypeText(*memo, QStringLiteral("#"));
        const qsizetype end = 1 + before.size() + line.size();
        if (edit == QLatin1String("type")) {
            memo->SetSelection(end, 0);
            TypeText(*memo, QStringLiteral("q"));
        } else if (edit == QLatin1String("paste")) {
            QApplication::clipboard()->setText(QStringLiteral("xyz"));
            memo->SetSelection(end, 0);
            memo->PasteText();
        } else {
            memo->SetSelection(1 + before.size() + kLongLine / 2, 0);
            Type(*memo, Qt::Key_Delete);
        }
        QCoreApplication::processEvents();
        Paint(*memo);
        QVERIFY(HasStyles(*memo));
        const unsigned long at = static_cast<unsigned long>(1 + before.size());
        QVERIFY(Sci(*memo, QsciScintillaBase::SCI_GETSTYLEAT, at + 40) !=
                    Sci(*memo, QsciScintillaBase::SCI_GETSTYLEAT, at + 2) ||
                Sci(*memo, QsciScintillaBase::SCI_GETSTYLEAT, at + 80) !=
                    Sci(*memo, QsciScintillaBase::SCI_GETSTYLEAT, at + 2));
        QVERIFY(memo->CanUndo());
        for (int undo = 0; undo < 10 && memo->CanUndo(); ++undo) {
            Type(*memo, Qt::Key_Z, Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
        QVERIFY(!memo->CanUndo());
        QVERIFY(memo->Text() == original);
    }

    // The move into a document with style bytes takes the undo history with it: Undo and Redo
    // step through the same texts, carets, selections and saved state as in a text that carried
    // style bytes from the start (a long line after all the edits, where it moves nothing), and
    // typing after the move joins the step of the typing before it as it would there. A text
    // small enough to carry style bytes from the start is the same case without a move.
    void undoHistoryComesIntoTheStyledDocument_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QString>("lastEdit");
        QTest::addColumn<bool>("saveLost");
        for (const qsizetype size : {kAlwaysStyled, qsizetype{4096}}) {
            const char* text = size == kAlwaysStyled ? "a large text, " : "a small text, ";
            QTest::addRow("%sthe long line typed", text) << size << "type" << false;
            QTest::addRow("%sthe long line pasted", text) << size << "paste" << false;
            QTest::addRow("%sthe long line joined", text) << size << "join" << false;
            QTest::addRow("%sthe long line joined by Backspace", text)
                << size << "backspace" << false;
            QTest::addRow("%sthe saved text undone and edited", text) << size << "type" << true;
        }
        // A step that changes no text (a container's own, which the editor never makes) cannot
        // be made again: the text stays where it was, its whole history with it.
        QTest::addRow("a large text, a step of no text") << kAlwaysStyled << "unreadable" << false;
    }
    void undoHistoryComesIntoTheStyledDocument() {
        QFETCH(qsizetype, size);
        QFETCH(QString, lastEdit);
        QFETCH(bool, saveLost);
        const bool joins =
            lastEdit == QLatin1String("join") || lastEdit == QLatin1String("backspace");
        const QByteArray line =
            joins ? Line(kLongLine / 2) + "\r\n" + Line(kLongLine / 2)
                  : Line(kLongLine - (lastEdit == QLatin1String("paste") ? 3 : 1));
        const QByteArray text = ShortLines(size) + line + "\r\nlast\r\n";
        const QByteArray tail = Line(kLongLine) + "\r\n";
        auto memo = ShownMemo(text);
        auto styledAlready = ShownMemo(text + tail);
        QVERIFY(memo && styledAlready);
        QCOMPARE(HasStyles(*memo), size < kAlwaysStyled);
        QVERIFY(HasStyles(*styledAlready));
        const auto edit = [&](TMemo& target) {
            // The template's insertion, which cannot be undone, starts the history.
            target.SetSelection(3, 4);
            target.ReplaceSelection("#!/usr/bin/perl\r\n");
            target.SetSelection(100, 0);
            TypeText(target, QStringLiteral("ab\u00E9"));
            QApplication::clipboard()->setText(QStringLiteral("one\ntwo"));
            target.SetSelection(2000, 0);
            target.PasteText();
            Sci(target, QsciScintillaBase::SCI_SETSAVEPOINT);
            if (lastEdit == QLatin1String("unreadable"))
                Sci(target, QsciScintillaBase::SCI_ADDUNDOACTION, 7, 0);
            if (saveLost) {
                // An edit made after undoing past the saved text: no state of the history is
                // the saved text any more.
                Type(target, Qt::Key_Z, Qt::ControlModifier);
                TypeText(target, QStringLiteral("k"));
            }
            target.SetSelection(1500, 0);
            Type(target, Qt::Key_Backspace);
            Type(target, Qt::Key_Backspace);
            target.SetSelection(900, 7);
            Type(target, Qt::Key_Delete);
            target.SetSelection(300, 2);
            TypeText(target, QStringLiteral("z"));
            const qsizetype lineAt = target.Text().indexOf(line);
            if (lastEdit == QLatin1String("type") || lastEdit == QLatin1String("unreadable")) {
                target.SetSelection(lineAt + line.size(), 0);
                TypeText(target, QStringLiteral("q"));
            } else if (lastEdit == QLatin1String("paste")) {
                QApplication::clipboard()->setText(QStringLiteral("xyz"));
                target.SetSelection(lineAt + line.size(), 0);
                target.PasteText();
            } else if (lastEdit == QLatin1String("join")) {
                target.SetSelection(lineAt + kLongLine / 2, 0);
                Type(target, Qt::Key_Delete);
            } else {
                target.SetSelection(lineAt + kLongLine / 2 + 2, 0);
                Type(target, Qt::Key_Backspace);
            }
            QCoreApplication::processEvents();
            // Typing straight after the move, at the caret.
            if (lastEdit == QLatin1String("backspace")) {
                Type(target, Qt::Key_Backspace);
                Type(target, Qt::Key_Backspace);
            } else {
                TypeText(target, QStringLiteral("rs"));
            }
            QCoreApplication::processEvents();
        };
        edit(*memo);
        edit(*styledAlready);
        QCOMPARE(HasStyles(*memo), lastEdit != QLatin1String("unreadable"));
        const auto same = [&](const char* when, int step) {
            const QByteArray wanted = styledAlready->Text();
            QVERIFY2(wanted.endsWith(tail) && memo->Text() == wanted.chopped(tail.size()),
                     qPrintable(QStringLiteral("%1 %2: text").arg(when).arg(step)));
            QVERIFY2(UndoState(*memo) == UndoState(*styledAlready),
                     qPrintable(QStringLiteral("%1 %2: caret, selection, modified, undo, redo")
                                    .arg(when)
                                    .arg(step)));
        };
        same("after the edits", 0);
        int steps = 0;
        while (styledAlready->CanUndo()) {
            for (TMemo* target : {memo.get(), styledAlready.get()}) {
                Type(*target, Qt::Key_Z, Qt::ControlModifier);
                QCoreApplication::processEvents();
            }
            same("undo", ++steps);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(steps >= 6);
        for (int step = 1; step <= steps; ++step) {
            for (TMemo* target : {memo.get(), styledAlready.get()}) {
                Type(*target, Qt::Key_Y, Qt::ControlModifier);
                QCoreApplication::processEvents();
            }
            same("redo", step);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A move put off (the long line typed while a save held the text) is made when a Redo makes
    // the long line again, with a step still to redo: that step stays to redo.
    void aMoveWithStepsToRedoKeepsThem() {
        const QByteArray line = Line(kLongLine - 1);
        const QByteArray text = ShortLines(kAlwaysStyled) + line + "\r\nlast\r\n";
        const QByteArray tail = Line(kLongLine) + "\r\n";
        auto memo = ShownMemo(text);
        auto styledAlready = ShownMemo(text + tail);
        QVERIFY(memo && styledAlready);
        QTemporaryDir folder;
        const auto edit = [&](TMemo& target) {
            target.SetSelection(text.indexOf(line) + line.size(), 0);
            TypeText(target, QStringLiteral("q"));
            target.StartSaveText(folder.filePath(QStringLiteral("saved.cgi")));
            QTRY_VERIFY_WITH_TIMEOUT(!target.SaveOperation().IsRunning(), 10000);
            target.SetSelection(50, 0);
            TypeText(target, QStringLiteral("b"));
            Type(target, Qt::Key_Z, Qt::ControlModifier);
            Type(target, Qt::Key_Z, Qt::ControlModifier);
            QCoreApplication::processEvents();
            QCOMPARE(HasStyles(target), &target == styledAlready.get());
            Type(target, Qt::Key_Y, Qt::ControlModifier);
            QCoreApplication::processEvents();
        };
        edit(*memo);
        edit(*styledAlready);
        QVERIFY(HasStyles(*memo));
        QCOMPARE(Sci(*memo, QsciScintillaBase::SCI_CANREDO), 1);
        for (const int key : {Qt::Key_Y, Qt::Key_Z, Qt::Key_Z, Qt::Key_Y, Qt::Key_Y}) {
            QCOMPARE(memo->Text(), styledAlready->Text().chopped(tail.size()));
            QCOMPARE(UndoState(*memo), UndoState(*styledAlready));
            for (TMemo* target : {memo.get(), styledAlready.get()})
                Type(*target, key, Qt::ControlModifier);
        }
        QCOMPARE(memo->Text(), styledAlready->Text().chopped(tail.size()));
        QCOMPARE(UndoState(*memo), UndoState(*styledAlready));
    }

    // The position cache, grown for a line longer than its least size can keep, has at least
    // two places for each of the line's runs (it looks for a run in two places only), and a
    // prime number of them, so that Scintilla's two places for a run depend on every bit of
    // the run's hash, not on its low bits alone.
    void positionCacheOfPrimeSizeForTheLongestLine() {
        QByteArray line;
        std::uint32_t seed = 12345;
        const char* const alphabet =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        while (line.size() < (qsizetype{512} << 10)) {
            seed = seed * 1664525u + 1013904223u;
            line += alphabet[seed >> 26];
        }
        auto memo = ShownMemo("short\r\n" + line + "\r\n");
        QVERIFY(memo);
        std::vector<char> styles(static_cast<std::size_t>(line.size()));
        const auto runs = static_cast<long>(platform::long_line_runs::StyleRuns(
            line.constData(), styles.size(), 0, 0, styles.data()));
        const long places = Sci(*memo, QsciScintillaBase::SCI_GETPOSITIONCACHE);
        QVERIFY2(places >= 2 * runs,
                 qPrintable(QStringLiteral("%1 places for %2 runs").arg(places).arg(runs)));
        for (long divisor = 2; divisor * divisor <= places; ++divisor)
            QVERIFY2(places % divisor != 0, qPrintable(QStringLiteral("%1 places").arg(places)));

        // Typing that lengthens the line by a few runs finds the cache as it was: resizing it
        // would empty it, and every run of the line would be measured again on that key.
        Sci(*memo, QsciScintillaBase::SCI_GOTOPOS,
            static_cast<unsigned long>(Sci(*memo, QsciScintillaBase::SCI_GETLINEENDPOSITION, 1)));
        for (int key = 0; key < 12; ++key) {
            TypeText(*memo, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
            Paint(*memo);
            QCOMPARE(Sci(*memo, QsciScintillaBase::SCI_GETPOSITIONCACHE), places);
        }
    }

    // Every place of the first copy of the piece: where the caret goes with the arrow keys,
    // word by word and with Shift, where it is drawn, and which place a click there finds.
    void caretAndSelectionAsOnAShortLine_data() { AddTexts(); }
    void caretAndSelectionAsOnAShortLine() {
        QFETCH(QByteArray, piece);
        // Copies apart, so that a word move ends at a copy's end as at the short line's.
        piece += ' ';
        auto shortLine = ShownMemo(piece + "\r\n");
        auto longLine = ShownMemo(Repeated(piece, kLong) + "\r\n");
        QVERIFY(shortLine && longLine);
        // The long line really is in runs: its styles change within the piece's first bytes.
        QVERIFY(Sci(*longLine, QsciScintillaBase::SCI_GETSTYLEAT, 40) != 0 ||
                Sci(*longLine, QsciScintillaBase::SCI_GETSTYLEAT, 20) != 0);
        const auto after = [](TMemo& memo, qsizetype at, int key, Qt::KeyboardModifiers mods) {
            memo.SetSelection(at, 0);
            Type(memo, key, mods);
            return QPair<qsizetype, qsizetype>(memo.SelStart(), memo.SelLength());
        };
        const struct {
            int key;
            Qt::KeyboardModifiers modifiers;
        } moves[] = {{Qt::Key_Right, {}},
                     {Qt::Key_Left, {}},
                     {Qt::Key_Right, Qt::ShiftModifier},
                     {Qt::Key_Left, Qt::ShiftModifier},
                     {Qt::Key_Right, Qt::ControlModifier},
                     {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier}};
        for (qsizetype at = 1; at + 1 < piece.size(); ++at) {
            for (const auto& move : moves)
                QCOMPARE(after(*longLine, at, move.key, move.modifiers),
                         after(*shortLine, at, move.key, move.modifiers));
            const auto x = [at](TMemo& memo) {
                return Sci(memo, QsciScintillaBase::SCI_POINTXFROMPOSITION, 0,
                           static_cast<long>(at));
            };
            QCOMPARE(x(*longLine), x(*shortLine));
            const auto clicked = [](TMemo& memo, long xAt) {
                const long y = Sci(memo, QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, 0) + 3;
                return Sci(memo, QsciScintillaBase::SCI_CHARPOSITIONFROMPOINT,
                           static_cast<unsigned long>(xAt), y);
            };
            QCOMPARE(clicked(*longLine, x(*longLine) + 1), clicked(*shortLine, x(*shortLine) + 1));
        }
    }

    // Typing and saving a long line of every kind of byte keeps every byte.
    void savedBytesAreTheText_data() { AddTexts(); }
    void savedBytesAreTheText() {
        QFETCH(QByteArray, piece);
        const QByteArray line = Repeated(piece, kLong);
        auto memo = ShownMemo(line + "\r\n");
        QVERIFY(memo);
        memo->SetSelection(line.size(), 0);
        TypeText(*memo, QStringLiteral("z\u00E9"));
        memo->SetSelection(100, 0);
        TypeText(*memo, QStringLiteral("\u20AC"));
        Paint(*memo);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("long.cgi"));
        memo->SaveText(file);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(),
                 line.left(100) + "\xE2\x82\xAC" + line.mid(100) + "z\xC3\xA9\r\n");
    }

    // The font dialog's whole choice reaches every style the runs use, the strike-out line the
    // whole long line.
    void fontChoiceReachesEveryRun() {
        auto memo = ShownMemo(Repeated("Zm9vYmFy0123+/", kLong));
        QVERIFY(memo);
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPointSize(15);
        chosen.setBold(true);
        chosen.setItalic(true);
        chosen.setUnderline(true);
        chosen.setStrikeOut(true);
        const QColor colour(0x12, 0x34, 0x56);
        memo->SetFont(chosen, colour);
        Paint(*memo);
        const auto style = [&memo](unsigned int message, int number) {
            return Sci(*memo, message, static_cast<unsigned long>(number));
        };
        QByteArray face(64, '\0');
        for (int number = 0; number < platform::long_line_runs::kStyleCount; ++number) {
            Sci(*memo, QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(number),
                reinterpret_cast<long>(face.data()));
            QCOMPARE(QByteArray(face.constData()), QByteArray("DejaVu Serif"));
            QCOMPARE(style(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL, number), 1500);
            QCOMPARE(style(QsciScintillaBase::SCI_STYLEGETWEIGHT, number), 700);
            QCOMPARE(style(QsciScintillaBase::SCI_STYLEGETITALIC, number), 1);
            QCOMPARE(style(QsciScintillaBase::SCI_STYLEGETUNDERLINE, number), 1);
            QCOMPARE(style(QsciScintillaBase::SCI_STYLEGETFORE, number), 0x563412);
            QCOMPARE(style(QsciScintillaBase::SCI_STYLEGETBACK, number),
                     style(QsciScintillaBase::SCI_STYLEGETBACK, 0));
        }
        const auto strike = static_cast<unsigned long>(TMemo::kStrikeOutIndicator);
        QCOMPARE(Sci(*memo, QsciScintillaBase::SCI_INDICATORVALUEAT, strike, 0), 1);
        QCOMPARE(Sci(*memo, QsciScintillaBase::SCI_INDICATOREND, strike, 0),
                 static_cast<long>(memo->TextLength()));
    }

    // A match that runs over the end of a run is found and marked whole.
    void findsAndMarksAcrossRunEnds() {
        const QByteArray line = Repeated("Zm9vYmFyIGJhego+/xy", kLong);
        auto memo = ShownMemo(line + "\r\n");
        QVERIFY(memo);
        int checked = 0;
        for (long at = 1; at < 2000 && checked < 20; ++at) {
            const long style =
                Sci(*memo, QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(at));
            if (style ==
                Sci(*memo, QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(at - 1)))
                continue;
            ++checked;
            // A needle of six bytes around the run end, unique from the place searched.
            const QByteArray needle = line.mid(at - 3, 6);
            memo->SetSelection(at - 4, 0);
            QVERIFY(memo->FindText(QString::fromLatin1(needle), {true, true, false}));
            QCOMPARE(memo->SelStart(), at - 3);
            QCOMPARE(memo->SelLength(), 6);
            const auto mark = static_cast<unsigned long>(TMemo::kMatchIndicator);
            QCOMPARE(Sci(*memo, QsciScintillaBase::SCI_INDICATORVALUEAT, mark, at - 3), 1);
            QCOMPARE(Sci(*memo, QsciScintillaBase::SCI_INDICATOREND, mark, at - 3), at + 3);
            QCOMPARE(Sci(*memo, QsciScintillaBase::SCI_INDICATORVALUEAT, mark, at - 4), 0);
        }
        QCOMPARE(checked, 20);
    }

    // The accessible reads the long line's characters and places them as on a short line.
    void accessibleAsOnAShortLine_data() { AddTexts(); }
    void accessibleAsOnAShortLine() {
        QFETCH(QByteArray, piece);
        auto shortLine = ShownMemo(piece);
        auto longLine = ShownMemo(Repeated(piece, kLong));
        QVERIFY(shortLine && longLine);
        QAccessibleTextInterface* shortText =
            QAccessible::queryAccessibleInterface(shortLine.get())->textInterface();
        QAccessibleTextInterface* longText =
            QAccessible::queryAccessibleInterface(longLine.get())->textInterface();
        QVERIFY(shortText && longText);
        const int count = shortText->characterCount();
        QCOMPARE(longText->text(0, count), shortText->text(0, count));
        QVERIFY(longText->characterCount() >= count * (kLong / piece.size()));
        for (int offset = 0; offset < count; ++offset) {
            QCOMPARE(longText->characterRect(offset), shortText->characterRect(offset));
            const QRect rect = longText->characterRect(offset);
            if (rect.width() > 2)
                QCOMPARE(longText->offsetAtPoint(rect.center()), offset);
            longLine->SetSelection(0, 0);
            longText->setCursorPosition(offset);
            shortText->setCursorPosition(offset);
            QCOMPARE(longLine->SelStart(), shortLine->SelStart());
        }
    }
};

QTEST_MAIN(TestMemoLongLines)
#include "tst_memo_long_lines.moc"

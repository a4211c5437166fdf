// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a script file into the editor and saving the editor's text, with real files.
#include "editing/line_breaks.h"
#include "platform/files/file_errors.h"
#include "platform/memo/memo.h"
#include "support/editor_state.h"
#include "support/file_bytes.h"
#include "support/memo_fixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sys/stat.h>

using platform::TMemo;
using test_support::EditorState;

using test_support::readFile;
using test_support::writeFile;

namespace {

// The message a failing action raised, or an empty string when it succeeded.
QString failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// Random bytes that favour what matters to loading: line-break bytes, NUL and bytes that are
// not valid UTF-8 on their own.
QByteArray randomScript(QRandomGenerator& random) {
    static constexpr char kSpecial[] = {'\r', '\n', '\0', '\xe9', '\xc3', '\xa9', '\xff', 'a'};
    QByteArray bytes(random.bounded(0, 200), Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = random.bounded(2) == 0 ? kSpecial[random.bounded(static_cast<int>(sizeof kSpecial))]
                                      : static_cast<char>(random.bounded(256));
    }
    return bytes;
}

} // namespace

class TestMemoFiles : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TMemo> memo;

    QString path(const QString& name) const { return folder->filePath(name); }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        memo = std::make_unique<TMemo>();
    }
    void cleanup() {
        memo.reset();
        folder.reset();
        const bool busyCursorLeft = QApplication::overrideCursor() != nullptr;
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        QVERIFY2(!busyCursorLeft, "the busy cursor outlived a load or save");
    }

    void loadThenSaveKeepsEveryByteButLineBreaks() {
        // GIVEN random files of bytes; the seed is fixed so a failure can be replayed
        QRandomGenerator random(20240601);
        for (int round = 0; round < 300; ++round) {
            const QByteArray input = randomScript(random);
            const QByteArray expected = editing::NormaliseLineBreaks(input);
            writeFile(path("in.cgi"), input);
            // WHEN it is loaded and saved again
            memo->LoadText(path("in.cgi"));
            memo->SaveText(path("out.cgi"));
            // THEN the editor and the saved file hold the input with CR LF line breaks
            const QByteArray seen = memo->Text();
            QVERIFY2(seen == expected,
                     qPrintable(QStringLiteral("round %1, input %2")
                                    .arg(round)
                                    .arg(QString::fromLatin1(input.toPercentEncoding()))));
            QCOMPARE(readFile(path("out.cgi")), expected);
        }
    }

    void loadReplacesTextCaretAtStart_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("LF line ends") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR and LF CR") << QByteArray("a\rb\n\rc") << QByteArray("a\r\nb\r\n\r\nc");
        QTest::newRow("zero bytes") << QByteArray() << QByteArray();
        QTest::newRow("invalid UTF-8") << QByteArray("caf\xe9 \xff\xfe bad\x80\r\n")
                                       << QByteArray("caf\xe9 \xff\xfe bad\x80\r\n");
        QTest::newRow("UTF-8 and Latin-1 mixed")
            << QByteArray("caf\xc3\xa9 caf\xe9\n") << QByteArray("caf\xc3\xa9 caf\xe9\r\n");
        QTest::newRow("NUL") << QByteArray("before\0after\n", 13)
                             << QByteArray("before\0after\r\n", 14);
        QTest::newRow("byte-order mark")
            << QByteArray("\xef\xbb\xbfx\r\n") << QByteArray("\xef\xbb\xbfx\r\n");
        QTest::newRow("line and paragraph separators")
            << QByteArray("ls[\xe2\x80\xa8] ps[\xe2\x80\xa9] nbsp[\xa0]")
            << QByteArray("ls[\xe2\x80\xa8] ps[\xe2\x80\xa9] nbsp[\xa0]");
    }
    void loadReplacesTextCaretAtStart() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, text);
        // GIVEN an editor holding another text, with a selection and undo history
        test_support::GiveEditorHistory(*memo, "something else\r\n");
        writeFile(path("script.cgi"), file);
        // WHEN the file is loaded
        memo->LoadText(path("script.cgi"));
        // THEN the editor holds the file's bytes with CR LF breaks, caret at the start, no undo
        QCOMPARE(memo->Text(), text);
        QCOMPARE(EditorState::of(*memo), (EditorState{text, 0, 0, false}));
        // AND saving writes those bytes back exactly
        memo->SaveText(path("saved.cgi"));
        QCOMPARE(readFile(path("saved.cgi")), text);
    }

    void loadOfTheSameTextChangesNothing() {
        // GIVEN an editor with a selection and undo history
        test_support::GiveEditorHistory(*memo, "print 1;\r\nprint 2;\r\n");
        const EditorState before = EditorState::of(*memo);
        // AND a file holding the same text with Unix line ends
        writeFile(path("same.cgi"), QByteArray(before.text).replace("\r\n", "\n"));
        // WHEN it is loaded
        memo->LoadText(path("same.cgi"));
        // THEN caret, selection and undo history are as they were
        QCOMPARE(EditorState::of(*memo), before);
    }

    void failedLoadLeavesEditorAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing"
                                 << "Cannot open file %1";
        QTest::newRow("directory") << "directory"
                                   << "Cannot open file %1";
        // With no writer a FIFO would block a plain open for ever; the load returns at once.
        QTest::newRow("FIFO without writer") << "fifo"
                                             << "Cannot open file %1";
        QTest::newRow("over capacity") << "large"
                                       << "Text exceeds memo capacity";
    }
    void failedLoadLeavesEditorAlone() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString name = path(QStringLiteral("target.cgi"));
        if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkdir(name));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0644), 0);
        if (kind == QLatin1String("large")) {
            memo->SetCapacity(10);
            writeFile(name, "0123456789A");
        }
        // GIVEN an editor with a text, a selection and undo history
        test_support::GiveEditorHistory(*memo, "keep me\r\n");
        const EditorState before = EditorState::of(*memo);
        // WHEN the load fails
        QCOMPARE(failureOf([&] { memo->LoadText(name); }), message.arg(name));
        // THEN the editor is exactly as it was
        QCOMPARE(EditorState::of(*memo), before);
    }

    void capacityCountsTheNormalisedText_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("loads");
        QTest::newRow("exactly the capacity") << QByteArray(10, 'a') << true;
        QTest::newRow("one byte over") << QByteArray(11, 'a') << false;
        QTest::newRow("CR LF at the end, at capacity") << QByteArray(8, 'a') + "\r\n" << true;
        QTest::newRow("lone LF grows past capacity") << QByteArray(9, 'a') + "\n" << false;
        QTest::newRow("lone CR grows past capacity") << QByteArray(9, 'a') + "\r" << false;
        QTest::newRow("lone LF still fits") << QByteArray(8, 'a') + "\n" << true;
    }
    void capacityCountsTheNormalisedText() {
        QFETCH(QByteArray, file);
        QFETCH(bool, loads);
        // GIVEN an editor that holds at most 10 bytes
        memo->SetCapacity(10);
        memo->SetText("old");
        writeFile(path("cap.cgi"), file);
        // WHEN the file is loaded
        const QString failure = failureOf([&] { memo->LoadText(path("cap.cgi")); });
        // THEN it loads whole, or is refused with the editor keeping its text
        if (loads) {
            QCOMPARE(failure, QString());
            QCOMPARE(memo->Text(), editing::NormaliseLineBreaks(file));
        } else {
            QCOMPARE(failure, QStringLiteral("Text exceeds memo capacity"));
            QCOMPARE(memo->Text(), QByteArray("old"));
        }
    }

    void saveOfAnEmptyEditorWritesZeroBytes() {
        // GIVEN an existing script and an empty editor
        writeFile(path("old.cgi"), "#!/usr/bin/perl\r\nprint 1;\r\n");
        memo->ClearText();
        // WHEN the editor is saved over it
        memo->SaveText(path("old.cgi"));
        // THEN the file is empty
        QCOMPARE(readFile(path("old.cgi")), QByteArray());
        QCOMPARE(QFileInfo(path("old.cgi")).size(), 0);
    }

    void refusedSaveLeavesFileAndEditorAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only file") << "readonly";
        QTest::newRow("directory") << "directory";
        QTest::newRow("missing folder") << "nofolder";
    }
    void refusedSaveLeavesFileAndEditorAlone() {
        QFETCH(QString, kind);
        QString name = path(QStringLiteral("target.cgi"));
        const QByteArray oldBytes("old script\r\n");
        if (kind == QLatin1String("readonly")) {
            writeFile(name, oldBytes);
            QVERIFY(QFile::setPermissions(name,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (kind == QLatin1String("directory")) {
            QVERIFY(QDir().mkdir(name));
        } else {
            name = path(QStringLiteral("nofolder/target.cgi"));
        }
        // GIVEN an editor with a text, a selection and undo history
        test_support::GiveEditorHistory(*memo, "new text\r\n");
        const EditorState before = EditorState::of(*memo);
        // WHEN it is saved to a target that cannot be created
        QCOMPARE(failureOf([&] { memo->SaveText(name); }),
                 QStringLiteral("Cannot create file %1").arg(name));
        // THEN the editor and what is on disk are unchanged
        QCOMPARE(EditorState::of(*memo), before);
        if (kind == QLatin1String("readonly"))
            QCOMPARE(readFile(name), oldBytes);
        else if (kind == QLatin1String("directory"))
            QVERIFY(QFileInfo(name).isDir());
        else
            QVERIFY(!QFileInfo::exists(name));
    }
};

QTEST_MAIN(TestMemoFiles)
#include "tst_memo_files.moc"

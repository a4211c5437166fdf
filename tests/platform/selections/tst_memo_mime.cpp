// SPDX-License-Identifier: GPL-3.0-or-later
// Text crossing the editor's edge: offers of its text keep exactly the range they were made of
// once that text changes, and text from other programs (pasted or dropped) arrives as the bytes
// they sent, NUL and bytes that are not UTF-8 included.
#include "platform/memo/memo.h"
#include "platform/selections/memo_mime.h"
#include "support/memo_fixture.h"

#include <QClipboard>
#include <QMimeData>
#include <QtTest>

using platform::TMemo;
using platform::TMemoTextOffer;

namespace {

const QString kEditorBytes = QStringLiteral("application/x-cgi-editor-bytes");
const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");

enum class Arrival { Paste, Drop };

} // namespace

Q_DECLARE_METATYPE(Arrival)

class TestMemoMime : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TMemo> memo;

    // Drags `data` onto the very start of the editor's text and drops it there.
    bool drop(const QMimeData& data) {
        QWidget* view = memo->viewport();
        const QPoint at(1, 1);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        if (!move.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &dropped);
        return dropped.isAccepted();
    }

private slots:
    void init() {
        memo = std::make_unique<TMemo>();
        QVERIFY(test_support::ShowEditor(*memo));
    }
    void cleanup() {
        memo.reset();
        QGuiApplication::clipboard()->clear();
    }

    // The clipboard and the primary selection often offer ranges from the same start; only
    // the same range may share one kept copy.
    void offersKeepTheirOwnRangeOnceTheTextChanges_data() {
        QTest::addColumn<int>("firstEnd");
        QTest::addColumn<int>("secondEnd");
        QTest::newRow("same range") << 8 << 8;
        QTest::newRow("same start, the second shorter") << 8 << 3;
        QTest::newRow("same start, the second longer") << 3 << 8;
    }
    void offersKeepTheirOwnRangeOnceTheTextChanges() {
        QFETCH(int, firstEnd);
        QFETCH(int, secondEnd);
        const QByteArray text = "one\r\ntw\xff\r\nthree\r\n";
        memo->SetText(text);
        TMemoTextOffer first(*memo, 0, firstEnd);
        TMemoTextOffer second(*memo, 0, secondEnd);
        // WHEN the text is about to change, each offer keeps its copy, the second given the
        // first as its twin, as the editor does
        first.Keep();
        second.Keep(&first);
        memo->SetText("other text\r\n");
        // THEN each hands out its own range, to the editor and to other programs
        QCOMPARE(first.data(kEditorBytes), text.left(firstEnd));
        QCOMPARE(second.data(kEditorBytes), text.left(secondEnd));
        QCOMPARE(first.text(), QString::fromUtf8(text.left(firstEnd)).replace("\r\n", "\n"));
        QCOMPARE(second.text(), QString::fromUtf8(text.left(secondEnd)).replace("\r\n", "\n"));
    }

    // Programs on X ask for the text as UTF-8 bytes: LF line breaks, and each byte that is not
    // part of a UTF-8 character a replacement character, as in the text they decode.
    void otherProgramsReadTheTextAsUtf8Bytes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("read");
        QTest::newRow("valid") << QByteArray("\xc3\xa9t\xc3\xa9\r\n")
                               << QByteArray("\xc3\xa9t\xc3\xa9\n");
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << QByteArray("a\0b", 3);
        QTest::newRow("stray bytes") << QByteArray("\xff\xfe\r\nb\x80")
                                     << QByteArray("\xef\xbf\xbd\xef\xbf\xbd\nb\xef\xbf\xbd");
        QTest::newRow("a character cut short")
            << QByteArray("\xe2\x82z") << QByteArray("\xef\xbf\xbd\xef\xbf\xbdz");
    }
    void otherProgramsReadTheTextAsUtf8Bytes() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, read);
        memo->SetText(text);
        TMemoTextOffer offer(*memo, 0, text.size());
        QCOMPARE(offer.data(QStringLiteral("text/plain")), read);
        QCOMPARE(offer.text().toUtf8(), read);
    }

    // Other programs offer the bytes of their UTF-8 text; Qt's text() would decode them and
    // turn every byte that is not UTF-8 into a replacement character.
    void bytesFromOtherProgramsArriveExactly_data() {
        QTest::addColumn<Arrival>("arrival");
        QTest::addColumn<bool>("withDecodedTwin"); // a lossy text/plain offered beside them
        QTest::addColumn<QByteArray>("offered");
        QTest::addColumn<QByteArray>("inserted");
        const QList<std::tuple<const char*, QByteArray, QByteArray>> bytes{
            {"NUL", QByteArray("A\0B", 3), QByteArray("A\0B", 3)},
            {"FF FE", "A\xff\xfe", "A\xff\xfe"},
            {"a final NUL", QByteArray("x\0", 2), QByteArray("x\0", 2)},
            {"lone CR and LF", "a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd"},
            {"valid UTF-8", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac"},
        };
        for (const auto& [name, offered, inserted] : bytes) {
            for (const Arrival arrival : {Arrival::Paste, Arrival::Drop}) {
                for (const bool twin : {false, true})
                    QTest::addRow("%s, %s%s", name,
                                  arrival == Arrival::Paste ? "pasted" : "dropped",
                                  twin ? ", beside decoded text" : "")
                        << arrival << twin << offered << inserted;
            }
        }
    }
    void bytesFromOtherProgramsArriveExactly() {
        QFETCH(Arrival, arrival);
        QFETCH(bool, withDecodedTwin);
        QFETCH(QByteArray, offered);
        QFETCH(QByteArray, inserted);
        memo->SetText("end");
        auto data = std::make_unique<QMimeData>();
        data->setData(kUtf8Text, offered);
        if (withDecodedTwin)
            data->setData(QStringLiteral("text/plain"), QString::fromUtf8(offered).toUtf8());
        if (arrival == Arrival::Paste) {
            QGuiApplication::clipboard()->setMimeData(data.release());
            memo->PasteText();
        } else {
            QVERIFY(drop(*data));
        }
        QCOMPARE(memo->Text(), inserted + "end");
    }
};

QTEST_MAIN(TestMemoMime)
#include "tst_memo_mime.moc"

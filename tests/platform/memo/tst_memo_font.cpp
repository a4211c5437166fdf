// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's font: the whole text takes face, size, weight, slant, underline and colour, and a
// strike-out line that keeps covering the text as it is edited.
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_messages.h"

#include <QFontDatabase>
#include <QtTest>

using platform::TMemo;

namespace {

long sci(TMemo& memo, unsigned int message, unsigned long wParam = 0, long lParam = 0) {
    return platform::TScintillaMessages(memo)(message, wParam, lParam);
}

// The bytes that carry the strike-out line, as a string of '-' (struck) and '.' (not).
QByteArray struck(TMemo& memo) {
    QByteArray map;
    for (long at = 0; at < memo.TextLength(); ++at)
        map += sci(memo, QsciScintillaBase::SCI_INDICATORVALUEAT, TMemo::kStrikeOutIndicator, at)
                   ? '-'
                   : '.';
    return map;
}

QByteArray styleFont(TMemo& memo, int style) {
    QByteArray name(256, '\0');
    sci(memo, QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(style),
        reinterpret_cast<long>(name.data()));
    return name.left(name.indexOf('\0'));
}

} // namespace

class TestMemoFont : public QObject {
    Q_OBJECT

private slots:
    void wholeTextTakesTheChosenFont() {
        if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Serif")))
            QSKIP("DejaVu Serif is not installed");
        // GIVEN an editor holding a script
        TMemo memo;
        memo.SetText("#!/usr/bin/perl\r\nprint 1;\r\n");
        // WHEN it is given a bold italic underlined 12-point face in red
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPointSize(12);
        chosen.setBold(true);
        chosen.setItalic(true);
        chosen.setUnderline(true);
        memo.SetFont(chosen, QColor(0xC0, 0x10, 0x20));
        // THEN the one style every character uses has all of it, and the text is the same
        QCOMPARE(memo.Text(), QByteArray("#!/usr/bin/perl\r\nprint 1;\r\n"));
        for (const int style : {int(QsciScintillaBase::STYLE_DEFAULT), 0}) {
            const auto s = static_cast<unsigned long>(style);
            QCOMPARE(styleFont(memo, style), QByteArray("DejaVu Serif"));
            QCOMPARE(sci(memo, QsciScintillaBase::SCI_STYLEGETSIZE, s), 12);
            QCOMPARE(sci(memo, QsciScintillaBase::SCI_STYLEGETWEIGHT, s), 700);
            QCOMPARE(sci(memo, QsciScintillaBase::SCI_STYLEGETITALIC, s), 1);
            QCOMPARE(sci(memo, QsciScintillaBase::SCI_STYLEGETUNDERLINE, s), 1);
            QCOMPARE(sci(memo, QsciScintillaBase::SCI_STYLEGETFORE, s), 0x2010C0);
        }
        QCOMPARE(memo.Font(), chosen);
        QCOMPARE(memo.FontColor(), QColor(0xC0, 0x10, 0x20));
        QCOMPARE(struck(memo), QByteArray(memo.TextLength(), '.'));
    }

    void strikeOutCoversTheTextAsItIsEdited_data() {
        QTest::addColumn<int>("at");
        QTest::addColumn<QByteArray>("inserted");
        QTest::newRow("at the start") << 0 << QByteArray("# ");
        QTest::newRow("inside") << 3 << QByteArray("xyz");
        QTest::newRow("at the end") << 5 << QByteArray("\r\nmore");
        QTest::newRow("into an empty line") << 7 << QByteArray("é");
    }
    void strikeOutCoversTheTextAsItIsEdited() {
        QFETCH(int, at);
        QFETCH(QByteArray, inserted);
        TMemo memo;
        memo.SetText("abcde\r\n");
        QFont chosen = memo.Font();
        chosen.setStrikeOut(true);
        memo.SetFont(chosen, Qt::black);
        QCOMPARE(struck(memo), QByteArray(memo.TextLength(), '-'));
        memo.SetSelection(at, 0);
        memo.ReplaceSelection(inserted);
        QCOMPARE(struck(memo), QByteArray(memo.TextLength(), '-'));
    }

    void strikeOutComesWithNewTextAndGoesWhenTurnedOff() {
        TMemo memo;
        QFont chosen = memo.Font();
        chosen.setStrikeOut(true);
        memo.SetFont(chosen, Qt::black);
        memo.SetText("loaded after the font\r\n");
        QCOMPARE(struck(memo), QByteArray(memo.TextLength(), '-'));
        chosen.setStrikeOut(false);
        memo.SetFont(chosen, Qt::black);
        memo.ReplaceSelection("typed ");
        QCOMPARE(struck(memo), QByteArray(memo.TextLength(), '.'));
    }
};

QTEST_MAIN(TestMemoFont)
#include "tst_memo_font.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Labels whose stored font asks for a weight the installed faces lack still draw that heavy.
#include "platform/controls/fonts.h"
#include "platform/controls/labels.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QtTest>

using platform::TLabel;

namespace {

// How many pixels of a label are covered by text: every pixel darker than the background.
int inkOf(TLabel& label) {
    // grab() renders the label without it ever being shown, so no window has to appear.
    const QImage image = label.grab().toImage();
    const QRgb background = label.palette().color(QPalette::Window).rgb();
    int ink = 0;
    // The margin of 32 grey levels leaves out faint edge smoothing: on a background of grey 240, a
    // pixel of 207 counts and one of 208 does not.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < qGray(background) - 32 ? 1 : 0;
    return ink;
}

// Size, text and geometry are the same for every label, so two ink counts differ only by family
// and weight.
void setUpLabel(TLabel& label, const QString& family, int weight) {
    QFont font(family);
    font.setPixelSize(27);
    label.setFont(font);
    label.SetFontWeight(weight);
    label.setText(QStringLiteral("Editor"));
    label.setGeometry(0, 0, 120, 40);
}

} // namespace

class TestLabels : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so the substitutes are in place when the labels' families are
    // resolved.
    void initTestCase() { platform::RegisterFontSubstitutes(); }

    void blackOnAFaceThatStopsAtBoldIsDrawnHeavierThanBold() {
        TLabel bold;
        TLabel black;
        setUpLabel(bold, QStringLiteral("Arial Black"), QFont::Bold);
        setUpLabel(black, QStringLiteral("Arial Black"), QFont::Black);
        // QFontInfo tells which face was really matched, which may not be the family asked for.
        const QFontInfo drawn(black.font());
        if (QFontDatabase::weight(drawn.family(), drawn.styleName()) >= QFont::Black)
            QSKIP("a real black face is installed; nothing needs making up");

        QCOMPARE(bold.MissingWeightPen(), 0.0);
        QVERIFY(black.MissingWeightPen() > 1.0);
        const int boldInk = inkOf(bold);
        const int blackInk = inkOf(black);
        // Demands over a tenth more ink, in whole numbers: 405 for bold needs at least 446. Two
        // blank labels fail too, as 0 is not above 0.
        QVERIFY2(blackInk > boldInk * 11 / 10,
                 qPrintable(QStringLiteral("bold %1, black %2").arg(boldInk).arg(blackInk)));
    }

    void aWeightTheFaceHasIsDrawnAsItIs() {
        TLabel regular;
        setUpLabel(regular, QStringLiteral("MS Sans Serif"), QFont::Normal);
        QCOMPARE(regular.MissingWeightPen(), 0.0);
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"

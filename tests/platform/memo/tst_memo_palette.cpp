// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's colours follow the palette: on a dark theme the caret, the text and the background
// stay readable, and a theme changed while the program runs is followed too.
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_messages.h"

#include <QApplication>
#include <QtTest>
#include <cmath>

using platform::TMemo;

namespace {

QColor fromBgr(long bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QColor caret(TMemo& memo) {
    return fromBgr(platform::TScintillaMessages(memo)(QsciScintillaBase::SCI_GETCARETFORE));
}
QColor background(TMemo& memo) {
    return fromBgr(platform::TScintillaMessages(memo)(QsciScintillaBase::SCI_STYLEGETBACK,
                                                      QsciScintillaBase::STYLE_DEFAULT));
}
QColor foreground(TMemo& memo) {
    return fromBgr(platform::TScintillaMessages(memo)(QsciScintillaBase::SCI_STYLEGETFORE,
                                                      QsciScintillaBase::STYLE_DEFAULT));
}
QColor matchMark(TMemo& memo) {
    return fromBgr(platform::TScintillaMessages(memo)(
        QsciScintillaBase::SCI_INDICGETFORE, static_cast<unsigned long>(TMemo::kMatchIndicator)));
}

// The contrast ratio of two colours as accessibility guidelines define it (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x6e, 0xa8));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

} // namespace

class TestMemoPalette : public QObject {
    Q_OBJECT

private:
    QPalette original;

private slots:
    void initTestCase() { original = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(original); }

    void caretAndTextAreReadableOnADarkTheme_data() {
        QTest::addColumn<bool>("changedWhileRunning");
        QTest::newRow("dark from the start") << false;
        QTest::newRow("dark after the editor was made") << true;
    }
    void caretAndTextAreReadableOnADarkTheme() {
        QFETCH(bool, changedWhileRunning);
        // The editor sits in a shown window, as in the program: Qt tells shown windows and their
        // children of a new theme.
        std::unique_ptr<QWidget> window;
        TMemo* memo = nullptr;
        const auto makeEditor = [&window, &memo] {
            window = std::make_unique<QWidget>();
            memo = new TMemo(window.get());
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        };
        if (changedWhileRunning)
            makeEditor();
        // GIVEN a dark theme
        QApplication::setPalette(darkPalette());
        if (!changedWhileRunning)
            makeEditor();
        // THEN the background is the theme's (Qt tells a running program of it by a posted
        // event), and caret and text stand out from it
        QTRY_COMPARE(background(*memo), darkPalette().color(QPalette::Base));
        QVERIFY2(contrast(caret(*memo), background(*memo)) >= 4.5,
                 qPrintable(caret(*memo).name() + " on " + background(*memo).name()));
        QVERIFY2(contrast(foreground(*memo), background(*memo)) >= 4.5,
                 qPrintable(foreground(*memo).name() + " on " + background(*memo).name()));
        // AND the mark on a found match takes the theme's selection colour, as the selection does
        QCOMPARE(matchMark(*memo), darkPalette().color(QPalette::Active, QPalette::Highlight));
    }

    void theClassicLightThemeKeepsABlackCaret() {
        QPalette light;
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Text, Qt::black);
        QApplication::setPalette(light);
        TMemo memo;
        QCOMPARE(caret(memo), QColor(Qt::black));
        QCOMPARE(background(memo), QColor(Qt::white));
    }

    void aChosenTextColourOutlivesATheme() {
        QWidget window;
        auto* memo = new TMemo(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        memo->SetFont(memo->Font(), QColor(0xC0, 0x10, 0x20));
        QApplication::setPalette(darkPalette());
        QTRY_COMPARE(background(*memo), darkPalette().color(QPalette::Base));
        QCOMPARE(foreground(*memo), QColor(0xC0, 0x10, 0x20));
    }
};

QTEST_MAIN(TestMemoPalette)
#include "tst_memo_palette.moc"

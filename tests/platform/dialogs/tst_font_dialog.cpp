// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog: Qt's own dialog with the effects group and an added colour choice, opened on
// a given font and colour and giving back what the user chose, placed by the dialog rule.
#include "platform/dialogs/font_dialog.h"
#include "platform/dialogs/lazy_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using platform::TFontDialog;
using platform::TLazyFontDialog;

namespace {

// A face installed here, so the dialog can select it; empty when there is none.
QString installed(const QStringList& faces) {
    // The list is in order of preference: the first face found wins, even when later ones are
    // installed too.
    for (const QString& face : faces)
        if (QFontDatabase::hasFamily(face))
            return face;
    return {};
}

// Sets every attribute explicitly, the false ones too, so that a row says exactly what the dialog
// must give back.
QFont font(const QString& family, int points, bool bold, bool italic, bool underline,
           bool strikeOut) {
    QFont result(family);
    result.setPointSize(points);
    result.setBold(bold);
    result.setItalic(italic);
    result.setUnderline(underline);
    result.setStrikeOut(strikeOut);
    return result;
}

// Runs the dialog's Execute while a check looks at the shown dialog and then accepts or rejects.
bool executeWith(TFontDialog& dialog, bool accept, const std::function<void()>& check) {
    // Has to be set up before Execute, which blocks until the dialog is closed. The zero timer
    // fires once the event loop runs inside Execute, and the captured references stay valid
    // because this function has not yet returned.
    QTimer::singleShot(0, &dialog, [&] {
        check();
        accept ? dialog.accept() : dialog.reject();
    });
    return dialog.Execute();
}

} // namespace

// Keeps no state between tests: each one makes its own dialog or component, and an owner widget
// where one is needed.
class TestFontDialog : public QObject {
    Q_OBJECT

private slots:
    void isQtsOwnDialogWithEffectsAndColourAndNoApplyButton() {
        TFontDialog dialog;
        // The lookups of child widgets below depend on this: a native dialog would not offer its
        // controls as Qt widgets.
        QVERIFY(dialog.testOption(QFontDialog::DontUseNativeDialog));
        auto* colour = dialog.findChild<QComboBox*>(QStringLiteral("color"));
        QVERIFY(colour);
        // The colour sits in the effects group beside strike-out and underline.
        auto* effects = qobject_cast<QGroupBox*>(colour->parentWidget());
        QVERIFY(effects);
        QCOMPARE(effects->findChildren<QCheckBox*>().size(), 2);
        QStringList buttons;
        for (auto* button : dialog.findChild<QDialogButtonBox*>()->buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        // Comparing the whole list, not just looking for the two names, is what shows that there
        // is no third button such as Apply.
        QCOMPARE(buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
    }

    void givesBackTheFontItWasOpenedOn_data() {
        QTest::addColumn<QFont>("chosen");
        QTest::addColumn<QColor>("colour");
        const QString sans =
            installed({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        const QString serif =
            installed({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
        const QString mono =
            installed({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
        // With a face missing, Qt would substitute another and the family comparison would say
        // nothing about the dialog, so the whole test is skipped.
        if (sans.isEmpty() || serif.isEmpty() || mono.isEmpty())
            QSKIP("the test faces are not installed");
        QTest::newRow("bold 12 point, red")
            << font(sans, 12, true, false, false, false) << QColor(Qt::red);
        // A QColor made from a plain number reads it as red, green and blue and is opaque, so
        // 0x000080 is no red, no green and 128 of blue.
        QTest::newRow("italic underlined 9 point, navy")
            << font(serif, 9, false, true, true, false) << QColor(0x000080);
        QTest::newRow("struck out 20 point, custom colour")
            << font(mono, 20, false, false, false, true) << QColor(0x123456);
        QTest::newRow("everything at once, black")
            << font(sans, 16, true, true, true, true) << QColor(Qt::black);
    }
    void givesBackTheFontItWasOpenedOn() {
        QFETCH(QFont, chosen);
        QFETCH(QColor, colour);
        TFontDialog dialog;
        dialog.SetFont(chosen, colour);
        // Read without ever showing the dialog: SetFont alone must put the font and colour where
        // Font and FontColor find them.
        const QFont given = dialog.Font();
        // Compares attribute by attribute, because two QFont values can differ in details the
        // dialog does not offer as a choice.
        QCOMPARE(given.family(), chosen.family());
        QCOMPARE(given.pointSize(), chosen.pointSize());
        QCOMPARE(given.bold(), chosen.bold());
        QCOMPARE(given.italic(), chosen.italic());
        QCOMPARE(given.underline(), chosen.underline());
        QCOMPARE(given.strikeOut(), chosen.strikeOut());
        QCOMPARE(dialog.FontColor(), colour);
    }

    void keepsTheWeightOfTheChosenStyle_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("style");
        int rows = 0;
        // One face of each weight installed here, light to black.
        for (const int weight : {200, 300, 400, 500, 600, 700, 800, 900}) {
            // Takes the first family that has an upright style of exactly this weight. A weight
            // nobody has adds no row.
            for (const QString& family : QFontDatabase::families()) {
                const auto styles = QFontDatabase::styles(family);
                const auto match =
                    std::find_if(styles.begin(), styles.end(), [&](const QString& s) {
                        // Italic styles are left out because the test expects the reopened dialog
                        // to give an upright font.
                        return QFontDatabase::weight(family, s) == weight &&
                               !QFontDatabase::italic(family, s);
                    });
                if (match == styles.end())
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(family, *match)))
                    << family << *match;
                ++rows;
                // Leaves the loop over families, not the one over weights, so each weight adds at
                // most one row. With upright faces of only 400 and 700 installed, the table has
                // two rows.
                break;
            }
        }
        // A single weight could pass even if the dialog gave back the same weight for everything,
        // so at least two are asked for.
        if (rows < 2)
            QSKIP("fewer than two weights installed");
    }
    void keepsTheWeightOfTheChosenStyle() {
        QFETCH(QString, family);
        QFETCH(QString, style);
        // GIVEN a style the user picked in the dialog
        TFontDialog dialog;
        // Goes through Qt's own setter, not SetFont, because the style stands for a choice made
        // inside the dialog.
        dialog.setCurrentFont(QFontDatabase::font(family, style, 12));
        const QFont given = dialog.Font();
        QCOMPARE(given.weight(), QFontDatabase::weight(family, style));
        // WHEN the dialog is opened again on what it gave
        TFontDialog again;
        // Only the QFont passes from the first dialog to the second, so the weight has to survive
        // in it without help from the first one.
        again.SetFont(given, Qt::black);
        // THEN it shows the same weight again
        QCOMPARE(again.Font().weight(), given.weight());
        QCOMPARE(again.Font().italic(), false);
    }

    void colourOutsideTheSixteenIsKeptAsCustom() {
        TFontDialog dialog;
        auto* colour = dialog.findChild<QComboBox*>(QStringLiteral("color"));
        // Passing the dialog's current font back in leaves the colour as the only thing that
        // changes.
        dialog.SetFont(dialog.currentFont(), QColor(0x123456));
        QCOMPARE(colour->currentText(), QStringLiteral("Custom"));
        dialog.SetFont(dialog.currentFont(), QColor(0x654321));
        // Sixteen named colours and one custom entry. The second custom colour has to take over
        // the entry of the first; adding another would make 18.
        QCOMPARE(colour->count(), 17);
        dialog.SetFont(dialog.currentFont(), QColor(Qt::red));
        // A named colour after a custom one must select its own entry again, not stay on "Custom".
        QCOMPARE(colour->currentText(), QStringLiteral("Red"));
        QCOMPARE(dialog.FontColor(), QColor(Qt::red));
    }

    // The form's component: setting the font builds nothing; the first showing builds the window,
    // opens it on what was set and gives back what the user accepted; later showings reuse it.
    void componentBuildsItsWindowOnFirstShowing() {
        const QString face =
            installed({QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")});
        if (face.isEmpty())
            QSKIP("no DejaVu face installed");
        QWidget owner;
        auto* component = new TLazyFontDialog(&owner);
        component->setObjectName(QStringLiteral("Fonts"));
        component->SetFont(font(face, 14, true, false, true, false), QColor(0x000080));
        QCOMPARE(component->Window(), nullptr);
        // Searches for any QDialog, not just the font dialog, so a window of another dialog class
        // would be caught as well.
        QVERIFY(owner.findChildren<QDialog*>().isEmpty());

        QFont opened;
        QColor openedColour;
        QWidget* modal = nullptr;
        // The owner serves as the timer's context because the window does not exist yet; Execute
        // builds it before the timer fires. The values are only recorded here and checked after
        // Execute returns, since a failing check would leave just this lambda, skip the accept and
        // keep the dialog open.
        QTimer::singleShot(0, &owner, [&] {
            modal = QApplication::activeModalWidget();
            auto* window = component->Window();
            opened = window->currentFont();
            openedColour = window->FontColor();
            // Differs from the font set before in size and in all four flags, so nothing the
            // component reports afterwards can be a leftover of the earlier setting.
            window->setCurrentFont(font(face, 9, false, true, false, true));
            window->findChild<QComboBox*>(QStringLiteral("color"))
                ->setCurrentText(QStringLiteral("Teal"));
            window->accept();
        });
        QVERIFY(component->Execute());
        TFontDialog* window = component->Window();
        QVERIFY(window);
        // Recorded while the dialog was open, this shows that it blocked the rest of the
        // application during Execute.
        QCOMPARE(modal, window);
        QCOMPARE(window->objectName(), QStringLiteral("Fonts"));
        QCOMPARE(window->parentWidget(), &owner);
        QCOMPARE(opened.family(), face);
        QCOMPARE(opened.pointSize(), 14);
        QVERIFY(opened.bold());
        QVERIFY(opened.underline());
        QCOMPARE(openedColour, QColor(0x000080));
        QCOMPARE(component->Font().pointSize(), 9);
        QVERIFY(component->Font().italic());
        QVERIFY(component->Font().strikeOut());
        QVERIFY(!component->Font().bold());
        // The value behind the entry "Teal" picked in the lambda: equal parts of green and blue,
        // no red.
        QCOMPARE(component->FontColor(), QColor(0x008080));

        // Cancel: the same window, opened on the newly set font, and the answer is no.
        component->SetFont(font(face, 11, false, false, false, false), QColor(Qt::red));
        QTimer::singleShot(0, &owner, [&] {
            modal = QApplication::activeModalWidget();
            // Reads the font before the rejection, to see what the reused window was opened on.
            opened = component->Window()->currentFont();
            component->Window()->reject();
        });
        QVERIFY(!component->Execute());
        QCOMPARE(modal, window);
        QCOMPARE(opened.pointSize(), 11);
        // Two showings, one window: the second Execute must not have built another child of the
        // owner.
        QCOMPARE(owner.findChildren<TFontDialog*>().size(), 1);
    }

    // Asking for the choice before any showing gives what was set, as the window would.
    void componentGivesBackWhatWasSetBeforeAnyShowing() {
        const QString face =
            installed({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Sans")});
        if (face.isEmpty())
            QSKIP("no DejaVu face installed");
        QWidget owner;
        TLazyFontDialog component(&owner);
        // Execute is never called here, so the answers below come without any showing. Slanted, at
        // 13 points and in a custom colour, the setting is unlikely to match a default by chance.
        component.SetFont(font(face, 13, false, true, false, false), QColor(0x123456));
        QCOMPARE(component.Font().family(), face);
        QCOMPARE(component.Font().pointSize(), 13);
        QVERIFY(component.Font().italic());
        QCOMPARE(component.FontColor(), QColor(0x123456));
    }

    void executeIsModalPlacedByTheRuleAndReportsTheAnswer_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void executeIsModalPlacedByTheRuleAndReportsTheAnswer() {
        QFETCH(bool, accept);
        TFontDialog dialog;
        QWidget* modal = nullptr;
        QPoint place;
        QPoint rule;
        // Place and expected place are both measured while the dialog is open, because its frame
        // and screen matter only then. A frame of 560 by 424 on a 1280 by 1024 screen at the
        // origin belongs at x = 720 / 2 = 360 and y = 600 / 3 = 200. The comparisons wait until
        // Execute has returned, so that a failure ends the test itself and not just the lambda.
        const bool accepted = executeWith(dialog, accept, [&] {
            modal = QApplication::activeModalWidget();
            const QRect screen = dialog.screen()->geometry();
            const QSize size = dialog.frameGeometry().size();
            place = dialog.frameGeometry().topLeft();
            rule = {screen.x() + (screen.width() - size.width()) / 2,
                    screen.y() + (screen.height() - size.height()) / 3};
        });
        QCOMPARE(accepted, accept);
        QCOMPARE(modal, &dialog);
        QCOMPARE(place, rule);
    }
};

// Supplies main with a QApplication, which widgets need. The moc file included after it holds the
// code for the Q_OBJECT class above, because that class is defined in a source file and not in a
// header.
QTEST_MAIN(TestFontDialog)
#include "tst_font_dialog.moc"

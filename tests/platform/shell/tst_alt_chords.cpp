// SPDX-License-Identifier: GPL-3.0-or-later
// Alt with a key types nothing into any control that takes text, whatever the layout makes of
// the key, while AltGr's characters go in and the control's own Alt commands still run.
#include "platform/memo/memo.h"
#include "platform/shell/alt_chords.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using platform::TMemo;

class TestAltChords : public QObject {
    Q_OBJECT

private:
    QWidget window;
    TMemo* memo = nullptr;
    QLineEdit* line = nullptr;

    // The text the control holds, as UTF-8.
    QByteArray textOf(QWidget* control) const {
        return control == memo ? memo->Text() : line->text().toUtf8();
    }

private slots:
    void initTestCase() {
        new platform::TAltChords(&window);
        auto* layout = new QVBoxLayout(&window);
        memo = new TMemo(&window);
        line = new QLineEdit(&window);
        layout->addWidget(memo);
        layout->addWidget(line);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void aChordTypesOnlyWhatAltGrGives_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QByteArray>("typed");
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers altGr = Qt::GroupSwitchModifier;
        // As X11 and Wayland report them: AltGr as the group switch, or as no modifier at all.
        QTest::newRow("Alt+Q") << int(Qt::Key_Q) << "q" << alt << QByteArray();
        QTest::newRow("Alt+Shift+K")
            << int(Qt::Key_K) << "K" << (alt | Qt::ShiftModifier) << QByteArray();
        QTest::newRow("Ctrl+Alt+7")
            << int(Qt::Key_7) << "7" << (alt | Qt::ControlModifier) << QByteArray();
        QTest::newRow("Alt+Cyrillic ze") << 0x417 << "з" << alt << QByteArray();
        QTest::newRow("Alt+e acute") << int(Qt::Key_Eacute) << "é" << alt << QByteArray();
        QTest::newRow("AltGr+Q (German)") << int(Qt::Key_At) << "@" << altGr << QByteArray("@");
        QTest::newRow("AltGr+7 (German)")
            << int(Qt::Key_BraceLeft) << "{" << altGr << QByteArray("{");
        QTest::newRow("AltGr+ß, no modifier (Wayland)")
            << int(Qt::Key_Backslash) << "\\" << none << QByteArray("\\");
        QTest::newRow("q alone") << int(Qt::Key_Q) << "q" << none << QByteArray("q");
    }

    void aChordTypesOnlyWhatAltGrGives() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QByteArray, typed);
        for (QWidget* control : {static_cast<QWidget*>(memo), static_cast<QWidget*>(line)}) {
            memo->ClearText();
            line->clear();
            control->setFocus();
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key(key), text, modifiers);
            QCOMPARE(textOf(control), typed);
        }
    }

    void theEditorsOwnAltCommandsStillRun() {
        memo->ClearText();
        memo->setFocus();
        QTest::keyClicks(memo, "ab");
        QCOMPARE(memo->Text(), QByteArray("ab"));
        // Alt+Backspace is the editor's Undo: the key arrives, without its text.
        QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_Backspace, QStringLiteral("\b"),
                            Qt::AltModifier);
        QVERIFY(memo->Text().size() < 2);
    }
};

QTEST_MAIN(TestAltChords)
#include "tst_alt_chords.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The capacity holds for every way the text grows: a paste, each template button and typing,
// with the text at exactly the room the insertion needs and one byte short of it. Refused
// pastes and templates show "Text exceeds memo capacity." and leave the editor as it was; a
// refused key changes nothing and shows no box.
#include "platform/controls/buttons.h"
#include "platform/files/failure_report.h"
#include "platform/shell/application.h"
#include "support/box_recorder.h"
#include "support/main_form_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

namespace {

enum class Way { PasteItem, ShiftInsert, TemplateButton, TypedKey };

struct Growth {
    Way way;
    const char* control; // the menu item or button, or the key for typing
};

} // namespace

Q_DECLARE_METATYPE(Way)

class TestCapacity : public test_support::MainFormFixture {
    Q_OBJECT

private:
    test_support::BoxRecorder boxes;

    void grow(Way way, const QByteArray& control) {
        switch (way) {
        case Way::PasteItem:
            child<QAction>(control.constData())->trigger();
            break;
        case Way::ShiftInsert:
            QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Way::TemplateButton:
            QTest::mouseClick(child<platform::TSpeedButton>(control.constData()), Qt::LeftButton);
            break;
        case Way::TypedKey:
            if (control == "Return")
                QTest::keyClick(memo, Qt::Key_Return);
            else
                QTest::keyClicks(memo, QString::fromLatin1(control));
            break;
        }
    }

    // The bytes `way` adds to an empty editor with room for anything.
    qsizetype sizeOfInsertion(Way way, const QByteArray& control) {
        memo->SetCapacity(platform::kMemoCapacity);
        memo->SetText("");
        grow(way, control);
        const qsizetype size = memo->TextLength();
        memo->SetText("");
        return size;
    }

private slots:
    // The error box reports what fails inside the editor's event handling, as in the program.
    void initTestCase() { platform::SetFailureReporter(platform::TApplication::HandleException); }
    void init() {
        buildMainForm();
        QVERIFY(showMainForm());
        memo->setFocus();
        boxes.clear();
        auto* clip = new QMimeData;
        clip->setText(QStringLiteral("print \"pasted\";\nexit;\n"));
        QGuiApplication::clipboard()->setMimeData(clip);
    }
    void cleanup() { destroyForms(); }

    void insertionAtAndPastCapacity_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<bool>("fits");
        const Growth ways[] = {
            {Way::PasteItem, "Paste1"},
            {Way::ShiftInsert, ""},
            {Way::TemplateButton, "SpeedButton12"},
            {Way::TemplateButton, "SpeedButton13"},
            {Way::TemplateButton, "SpeedButton18"},
            {Way::TemplateButton, "SpeedButton16"},
            {Way::TemplateButton, "SpeedButton17"},
            {Way::TemplateButton, "SpeedButton14"},
            {Way::TemplateButton, "SpeedButton15"},
            {Way::TypedKey, "x"},
            {Way::TypedKey, "Return"},
        };
        for (const Growth& growth : ways) {
            for (const bool fits : {true, false}) {
                static const char* const kWayNames[] = {"Paste", "Shift+Insert", "template",
                                                        "typing"};
                const QByteArray name = QByteArray(kWayNames[int(growth.way)]) + ' ' +
                                        growth.control + (fits ? " at capacity" : " one past");
                QTest::newRow(name.constData()) << growth.way << QByteArray(growth.control) << fits;
            }
        }
    }

    void insertionAtAndPastCapacity() {
        QFETCH(Way, way);
        QFETCH(QByteArray, control);
        QFETCH(bool, fits);
        // GIVEN an editor whose text leaves exactly the room the insertion needs, or a byte less
        const qsizetype insertion = sizeOfInsertion(way, control);
        QVERIFY(insertion > 0);
        constexpr qsizetype kCapacity = 4096;
        const QByteArray before((kCapacity - insertion) + (fits ? 0 : 1), 'a');
        memo->SetText(before);
        memo->SetCapacity(kCapacity);
        memo->SetSelection(before.size() / 2, 0);
        // WHEN the text is grown that way
        grow(way, control);
        // THEN it reaches the capacity exactly, or nothing changes at all
        if (fits) {
            QCOMPARE(memo->TextLength(), kCapacity);
            QVERIFY(boxes.isEmpty());
            return;
        }
        QCOMPARE(memo->Text(), before);
        QCOMPARE(memo->SelStart(), before.size() / 2);
        QCOMPARE(memo->SelLength(), 0);
        const QStringList expectedBoxes =
            way == Way::TypedKey ? QStringList{}
                                 : QStringList{QStringLiteral("Text exceeds memo capacity.")};
        QCOMPARE(boxes.texts(), expectedBoxes);
    }

    // Typing over a selection at the capacity replaces it: the text does not grow.
    void typingOverASelectionAtCapacity() {
        memo->SetCapacity(100);
        memo->SetText(QByteArray(100, 'a'));
        memo->SetSelection(10, 3);
        QTest::keyClicks(memo, QStringLiteral("x"));
        QCOMPARE(memo->TextLength(), 98);
        QCOMPARE(memo->Text().mid(10, 1), QByteArray("x"));
    }
};

QTEST_MAIN(TestCapacity)
#include "tst_capacity.moc"

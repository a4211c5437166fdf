// SPDX-License-Identifier: GPL-3.0-or-later
// Cut, Copy and Paste from the Edit menu, the toolbar and their keys, with the focus in the
// editor or elsewhere; Find with its one non-modal dialog and a working search; the Font button.
#include "platform/controls/buttons.h"
#include "platform/controls/notebook_and_status_bar.h"
#include "platform/dialogs/find_dialog.h"
#include "platform/dialogs/font_dialog.h"
#include "platform/files/failure_report.h"
#include "platform/selections/memo_mime.h"
#include "platform/shell/application.h"
#include "support/box_recorder.h"
#include "support/file_bytes.h"
#include "support/main_form_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using platform::TApplication;
using platform::TFindDialog;
using platform::TFindOptions;
using platform::TFontDialog;
using platform::TMemo;

namespace {

// The ways a user gives a clipboard command.
enum class Route { MenuItem, ToolbarButton, KeyInEditor, KeyInNotebook };

struct ClipboardCommand {
    const char* menuItem;
    const char* button;
    Qt::Key key;
};

const QMap<QString, ClipboardCommand> kClipboardCommands{
    {QStringLiteral("Cut"), {"Cut1", "SpeedButton5", Qt::Key_X}},
    {QStringLiteral("Copy"), {"Copy1", "SpeedButton6", Qt::Key_C}},
    {QStringLiteral("Paste"), {"Paste1", "SpeedButton7", Qt::Key_V}},
};

const QList<QPair<Route, const char*>> kRoutes{
    {Route::MenuItem, "menu item"},
    {Route::ToolbarButton, "toolbar button"},
    {Route::KeyInEditor, "key, editor focused"},
    {Route::KeyInNotebook, "key, notebook focused"},
};

// What the clipboard holds before a command.
enum class Clip { Text, Empty, ImageOnly };

void setClipboard(Clip kind, const QString& text) {
    auto* mime = new QMimeData;
    if (kind == Clip::Text)
        mime->setText(text);
    if (kind == Clip::ImageOnly)
        mime->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(mime);
}

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

struct BoxSeen {
    QString caption;
    QString text;
    int count = 0;
};

} // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Clip)

class TestEditCommands : public test_support::MainFormFixture {
    Q_OBJECT

private:
    QStringList m_modalsSeen;

    void give(const QString& command, Route route) {
        const ClipboardCommand& c = kClipboardCommands[command];
        switch (route) {
        case Route::MenuItem:
            child<QAction>(c.menuItem)->trigger();
            break;
        case Route::ToolbarButton:
            QTest::mouseClick(child<platform::TSpeedButton>(c.button), Qt::LeftButton);
            break;
        case Route::KeyInEditor:
        case Route::KeyInNotebook:
            QTest::keyClick(QApplication::focusWidget(), c.key, Qt::ControlModifier);
            break;
        }
    }

    void focusFor(Route route) {
        QWidget* target = route == Route::KeyInNotebook
                              ? static_cast<QWidget*>(child<QTabWidget>("TabbedNotebook1"))
                              : memo;
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget() == memo, target == memo);
    }

    // Notes the name of every modal dialog as it shows and closes it, so that no key test blocks.
    void closeModalsAsTheyShow() {
        m_modalsSeen.clear();
        auto* watch = new QTimer(form.get());
        connect(watch, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                m_modalsSeen << modal->objectName();
                modal->close();
            }
        });
        watch->start(20);
    }

    // Looks at the next modal box or dialog a command shows, then closes it.
    void onNextModal(std::function<void(QWidget*)> look) {
        QTimer::singleShot(0, form.get(), [look] {
            QWidget* modal = QApplication::activeModalWidget();
            look(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(dialog->result());
        });
    }

    TFindDialog* openFindDialog() {
        child<QAction>("Find1")->trigger();
        auto* dialog = child<TFindDialog>("FindDialog1");
        if (!QTest::qWaitForWindowExposed(dialog))
            qWarning("the find dialog did not show");
        return dialog;
    }

    void activateForm() {
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
    }

private slots:
    // The error box reports what fails inside the editor's event handling, as in the program.
    void initTestCase() { platform::SetFailureReporter(platform::TApplication::HandleException); }
    void init() {
        buildMainForm();
        QVERIFY(showMainForm());
    }
    void cleanup() {
        destroyForms();
        // A test that looks at a box through a hook of its own leaves it to be cleared here.
        TApplication::SetMessageBoxHookForTesting({});
    }

    // ---- Cut, Copy, Paste ---------------------------------------------------------------------

    void clipboardCommands_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Route>("route");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<Clip>("clipBefore");
        QTest::addColumn<QString>("clipTextBefore");
        QTest::addColumn<QByteArray>("textAfter");
        QTest::addColumn<QString>("clipTextAfter");
        QTest::addColumn<int>("selStartAfter");
        QTest::addColumn<int>("selLengthAfter");

        // Every case starts from this text.
        const QByteArray text = "one\r\ntwo\r\nthree\r\n";
        struct Case {
            const char* name;
            const char* command;
            int selStart, selLength;
            Clip clip;
            const char* clipText;
            QByteArray textAfter;
            const char* clipTextAfter;
            int selStartAfter, selLengthAfter;
        };
        const QList<Case> cases{
            {"cut lines", "Cut", 0, 8, Clip::Text, "old", "\r\nthree\r\n", "one\ntwo", 0, 0},
            {"cut nothing", "Cut", 3, 0, Clip::Text, "old", text, "old", 3, 0},
            {"copy lines", "Copy", 0, 8, Clip::Text, "old", text, "one\ntwo", 0, 8},
            {"copy nothing", "Copy", 3, 0, Clip::Text, "old", text, "old", 3, 0},
            {"paste lines at the caret", "Paste", 5, 0, Clip::Text, "a\nb\r\nc\rd",
             "one\r\na\r\nb\r\nc\r\ndtwo\r\nthree\r\n", "a\nb\r\nc\rd", 15, 0},
            {"paste over the selection", "Paste", 5, 3, Clip::Text, "2", "one\r\n2\r\nthree\r\n",
             "2", 6, 0},
            {"paste an empty clipboard", "Paste", 5, 3, Clip::Empty, "", text, "", 5, 3},
            {"paste with no text on the clipboard", "Paste", 5, 0, Clip::ImageOnly, "", text, "", 5,
             0},
        };
        for (const auto& [route, routeName] : kRoutes)
            for (const Case& c : cases)
                QTest::addRow("%s, %s", c.name, routeName)
                    << QString::fromLatin1(c.command) << route << c.selStart << c.selLength
                    << c.clip << QString::fromUtf8(c.clipText) << c.textAfter
                    << QString::fromUtf8(c.clipTextAfter) << c.selStartAfter << c.selLengthAfter;
    }
    void clipboardCommands() {
        QFETCH(QString, command);
        QFETCH(Route, route);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(Clip, clipBefore);
        QFETCH(QString, clipTextBefore);
        QFETCH(QByteArray, textAfter);
        QFETCH(QString, clipTextAfter);
        QFETCH(int, selStartAfter);
        QFETCH(int, selLengthAfter);
        // GIVEN a script with a selection and something (or nothing) on the clipboard
        memo->SetText("one\r\ntwo\r\nthree\r\n");
        memo->SetSelection(selStart, selLength);
        setClipboard(clipBefore, clipTextBefore);
        focusFor(route);
        QWidget* focused = QApplication::focusWidget();
        // WHEN the command is given
        give(command, route);
        // THEN the editor and the clipboard hold what they should, and the focus stayed put
        QCOMPARE(memo->Text(), textAfter);
        QCOMPARE(clipboardText(), clipTextAfter);
        QCOMPARE(memo->SelStart(), selStartAfter);
        QCOMPARE(memo->SelLength(), selLengthAfter);
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    void bytesThatAreNotUtf8SurviveCutAndPaste_data() {
        QTest::addColumn<Route>("route");
        for (const auto& [route, routeName] : kRoutes)
            QTest::newRow(routeName) << route;
    }
    void bytesThatAreNotUtf8SurviveCutAndPaste() {
        QFETCH(Route, route);
        memo->SetText("a\xff\xfe\x80\r\n\xe9t\xe9 b\r\n");
        memo->SetSelection(1, 8);
        focusFor(route);
        give(QStringLiteral("Cut"), route);
        QCOMPARE(memo->Text(), QByteArray("a b\r\n"));
        // Other programs get text they can read: each stray byte becomes a replacement character.
        QCOMPARE(clipboardText(), QString::fromUtf8("\xff\xfe\x80\n\xe9t\xe9"));
        memo->SetSelection(memo->TextLength(), 0);
        give(QStringLiteral("Paste"), route);
        QCOMPARE(memo->Text(), QByteArray("a b\r\n\xff\xfe\x80\r\n\xe9t\xe9"));
    }

    void ctrlASelectsTheWholeTextForCopy() {
        // GIVEN a script with the caret in its middle
        memo->SetText("one\r\ntwo\r\n");
        memo->SetSelection(4, 0);
        memo->setFocus();
        // WHEN Ctrl+A and then Ctrl+C are pressed
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        // THEN everything is selected, the caret at the start, and the copy is all of it
        QCOMPARE(memo->SelStart(), 0);
        QCOMPARE(memo->SelLength(), memo->TextLength());
        QCOMPARE(platform::TScintillaMessages(*memo)(QsciScintillaBase::SCI_GETCURRENTPOS), 0L);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), QStringLiteral("one\ntwo\n"));
    }

    // A copy costs nothing when made (it reads the editor's text when asked), so whatever
    // changes or replaces that text next must leave the clipboard with what was copied.
    void aCopyKeepsTheTextAsItWasWhenCopied_data() {
        QTest::addColumn<QString>("then");
        for (const char* then : {"type over the selection", "delete the selection and undo",
                                 "set a new text", "open another script", "close the window"})
            QTest::newRow(then) << QString::fromLatin1(then);
    }
    void aCopyKeepsTheTextAsItWasWhenCopied() {
        QFETCH(QString, then);
        // GIVEN two lines, one with a byte that is not UTF-8, copied
        memo->SetText("one\r\ntw\xff\r\nthree\r\n");
        memo->SetSelection(0, 8);
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        // WHEN the text changes or goes
        QTemporaryDir folder;
        if (then == QLatin1String("type over the selection")) {
            QTest::keyClick(memo, Qt::Key_X);
            QCOMPARE(memo->Text(), QByteArray("x\r\nthree\r\n"));
        } else if (then == QLatin1String("delete the selection and undo")) {
            QTest::keyClick(memo, Qt::Key_Delete);
            QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClicks(memo, "4");
            QCOMPARE(memo->Text(), QByteArray("4one\r\ntw\xff\r\nthree\r\n"));
        } else if (then == QLatin1String("set a new text")) {
            memo->SetText("other\r\n");
        } else if (then == QLatin1String("open another script")) {
            const QString path = folder.filePath(QStringLiteral("other.pl"));
            test_support::writeFile(path, "other\n");
            memo->LoadText(path);
            QCOMPARE(memo->Text(), QByteArray("other\r\n"));
        } else {
            form.reset();
        }
        // THEN the clipboard still holds the copy: LF breaks for other programs, the exact
        // bytes for the editor
        const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
        QVERIFY(clip);
        QCOMPARE(clip->text(), QString::fromUtf8("one\ntw\xff"));
        QCOMPARE(clip->data(QStringLiteral("application/x-cgi-editor-bytes")),
                 QByteArray("one\r\ntw\xff"));
    }

    // Without memory for the copy, or to hand it over, a Cut or a Copy says so as it is given,
    // before any program reads the clipboard, and leaves the text and the clipboard alone.
    void aCopyWithoutRoomChangesNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Route>("route");
        for (const char* command : {"Cut", "Copy"}) {
            for (const auto& [route, routeName] : kRoutes)
                QTest::addRow("%s, %s", command, routeName)
                    << QString::fromLatin1(command) << route;
        }
    }
    void aCopyWithoutRoomChangesNothing() {
        QFETCH(QString, command);
        QFETCH(Route, route);
        const test_support::BoxRecorder boxes;
        memo->SetText("one\r\ntwo\r\n");
        memo->SetSelection(0, 8);
        setClipboard(Clip::Text, QStringLiteral("old"));
        focusFor(route);
        platform::FailOfferCopiesForTesting(true);
        give(command, route);
        platform::FailOfferCopiesForTesting(false);
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Text exceeds memo capacity.")});
        QCOMPARE(memo->Text(), QByteArray("one\r\ntwo\r\n"));
        QCOMPARE(memo->SelLength(), 8);
        QCOMPARE(clipboardText(), QStringLiteral("old"));
    }

    // A copy costs nothing when made: it is taken when the text is about to change, and
    // converted when a program asks for it. Either failing for want of memory is said.
    void aCopyThatCannotBeHandedOverSaysSo_data() {
        QTest::addColumn<bool>("textChanges");
        QTest::newRow("a program reads the clipboard") << false;
        QTest::newRow("the text changes") << true;
    }
    void aCopyThatCannotBeHandedOverSaysSo() {
        QFETCH(bool, textChanges);
        const test_support::BoxRecorder boxes;
        memo->SetText("one\r\ntwo\r\n");
        memo->SetSelection(0, 8);
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        platform::FailOfferCopiesForTesting(true);
        if (textChanges) {
            QTest::keyClick(memo, Qt::Key_X);
            QCOMPARE(memo->Text(), QByteArray("x\r\n"));
        }
        // No half or stale text is handed out.
        QCOMPARE(clipboardText(), QString());
        platform::FailOfferCopiesForTesting(false);
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Text exceeds memo capacity.")});
        QCOMPARE(clipboardText(), textChanges ? QString() : QStringLiteral("one\ntwo"));
    }

    void pasteOverASelectionIsUndoneInOneStep() {
        memo->SetText("my $x = 1;\r\n");
        memo->SetSelection(3, 2);
        setClipboard(Clip::Text, QStringLiteral("$total"));
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo->Text(), QByteArray("my $total = 1;\r\n"));
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo->Text(), QByteArray("my $x = 1;\r\n"));
    }

    void noOtherKeyWritesTheClipboard_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Ctrl+L") << Qt::Key_L << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+T")
            << Qt::Key_T << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void noOtherKeyWritesTheClipboard() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        memo->SetText("one\r\ntwo\r\n");
        setClipboard(Clip::Text, QStringLiteral("old"));
        memo->setFocus();
        QTest::keyClick(memo, key, modifiers);
        QCOMPARE(clipboardText(), QStringLiteral("old"));
        QCOMPARE(memo->Text(), QByteArray("one\r\ntwo\r\n"));
    }

    // ---- Find ---------------------------------------------------------------------------------

    // A new window builds no dialog; each is built by its command, named for the tests and the
    // desktop, and the same one serves every later showing.
    void dialogsAreBuiltOnFirstUseAndThenReused() {
        TForm1 fresh;
        QVERIFY(fresh.findChildren<QDialog*>().isEmpty());

        fresh.findChild<QAction*>(QStringLiteral("Find1"))->trigger();
        const auto finds = fresh.findChildren<TFindDialog*>();
        QCOMPARE(finds.size(), 1);
        QCOMPARE(finds.first()->objectName(), QStringLiteral("FindDialog1"));
        QCOMPARE(finds.first()->parentWidget(), &fresh);
        QVERIFY(finds.first()->isVisible());
        QVERIFY(fresh.findChildren<TFontDialog*>().isEmpty());
        finds.first()->SetFindText(QStringLiteral("kept"));
        finds.first()->close();
        fresh.findChild<QAction*>(QStringLiteral("Find1"))->trigger();
        QCOMPARE(fresh.findChildren<TFindDialog*>(), finds);
        QCOMPARE(finds.first()->FindText(), QStringLiteral("kept"));
        finds.first()->close();

        QList<QWidget*> fontsSeen;
        for (int showing = 0; showing < 2; ++showing) {
            onNextModal([&](QWidget* modal) {
                QVERIFY(qobject_cast<TFontDialog*>(modal));
                QCOMPARE(modal->objectName(), QStringLiteral("FontDialog1"));
                QCOMPARE(modal->parentWidget(), &fresh);
                fontsSeen << modal;
                qobject_cast<QDialog*>(modal)->setResult(QDialog::Rejected);
            });
            QTest::mouseClick(
                fresh.findChild<platform::TSpeedButton*>(QStringLiteral("SpeedButton11")),
                Qt::LeftButton);
        }
        QCOMPARE(fontsSeen.size(), 2);
        QCOMPARE(fontsSeen.at(0), fontsSeen.at(1));
        QCOMPARE(fresh.findChildren<TFontDialog*>().size(), 1);
    }

    void findShowsOneNonModalDialogBroughtToTheFront_data() {
        addMenuItemAndButtonRows("Find1", "SpeedButton8");
    }
    void findShowsOneNonModalDialogBroughtToTheFront() {
        QFETCH(QString, control);
        giveCommand(control);
        auto* dialog = child<TFindDialog>("FindDialog1");
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QVERIFY(!dialog->isModal());
        activateForm();
        giveCommand(control);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(form->findChildren<TFindDialog*>().size(), 1);
        QCOMPARE(dialog->parentWidget(), form.get());
    }

    void findNextSelectsTheMatchInTheEditor() {
        memo->SetText("#!/usr/bin/perl\r\nprint \"Hello\";\r\nprint \"World\";\r\n");
        TFindDialog* dialog = openFindDialog();
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("PRINT"));
        QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Return);
        QCOMPARE(memo->SelStart(), 17);
        QCOMPARE(memo->SelLength(), 5);
        QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Return);
        QCOMPARE(memo->SelStart(), 33);
        QVERIFY2(dialog->isActiveWindow(), "the dialog keeps the focus for the next search");
    }

    void findNextWithNoMatchSaysSoAndChangesNothing() {
        memo->SetText("print 1;\r\n");
        memo->SetSelection(2, 3);
        TFindDialog* dialog = openFindDialog();
        dialog->SetFindText(QStringLiteral("xyz"));
        BoxSeen seen;
        onNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            seen = {box->windowTitle(), box->text(), seen.count + 1};
        });
        dialog->findChild<QPushButton*>()->click(); // "Find Next", the first button
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.caption, TApplication::Title());
        QCOMPARE(seen.text, QStringLiteral("Cannot find \"xyz\""));
        QCOMPARE(memo->Text(), QByteArray("print 1;\r\n"));
        QCOMPARE(memo->SelStart(), 2);
        QCOMPARE(memo->SelLength(), 3);
    }

    // A searched text is shown as typed, markup included, in the program's one message box:
    // it goes through the test hook and Ctrl+C copies it as the error box does.
    void findWithNoMatchShowsTheTextAsTyped() {
        memo->SetText("#!/usr/bin/perl\r\nprint \"Hello\";\r\n");
        TFindDialog* dialog = openFindDialog();
        dialog->SetFindText(QStringLiteral("<h1>Hello</h1>"));
        QStringList seen;
        TApplication::SetMessageBoxHookForTesting([&](QMessageBox& box) {
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
            seen << box.text() << label->text()
                 << (label->textFormat() == Qt::PlainText ? "plain" : "rich") << clipboardText();
            box.close();
        });
        dialog->findChild<QPushButton*>()->click(); // "Find Next"
        const QString text = QStringLiteral("Cannot find \"<h1>Hello</h1>\"");
        QCOMPARE(seen, (QStringList{text, text, QStringLiteral("plain"),
                                    QStringLiteral("---------------------------\n") +
                                        TApplication::Title() +
                                        QStringLiteral("\n---------------------------\n") + text +
                                        QStringLiteral("\n---------------------------\nOK   \n"
                                                       "---------------------------\n")}));
    }

    void editorAndCommandsKeepWorkingBesideTheFindDialog() {
        TFindDialog* dialog = openFindDialog();
        activateForm();
        memo->setFocus();
        memo->SetText("");
        QTest::keyClicks(memo, QStringLiteral("my $x;"));
        QCOMPARE(memo->Text(), QByteArray("my $x;"));
        QTest::mouseClick(child<platform::TSpeedButton>("SpeedButton12"), Qt::LeftButton);
        QVERIFY(memo->Text().startsWith("my $x;print"));
        memo->SetSelection(0, 2);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), QStringLiteral("my"));
        QVERIFY(dialog->isVisible());
    }

    void accessKeysOfTheMainWindowLeaveTheFindDialogAlone_data() {
        QTest::addColumn<Qt::Key>("key");
        for (const Qt::Key key : {Qt::Key_W, Qt::Key_C, Qt::Key_U, Qt::Key_D, Qt::Key_N})
            QTest::newRow(qPrintable(QKeySequence(key).toString())) << key;
    }
    void accessKeysOfTheMainWindowLeaveTheFindDialogAlone() {
        QFETCH(Qt::Key, key);
        TFindDialog* dialog = openFindDialog();
        activateForm();
        memo->setFocus();
        QTest::keyClick(memo, key, Qt::AltModifier);
        QCOMPARE(dialog->Options(), (TFindOptions{true, false, false}));
        QVERIFY(form->isActiveWindow());
    }

    // ---- Font ---------------------------------------------------------------------------------

    void fontChoiceRoundTrip() {
        if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Serif")))
            QSKIP("DejaVu Serif is not installed");
        const QFont startFont = memo->Font();
        QFont seenFont;
        QColor seenColour;
        // GIVEN the user picks a bold 12-point face in dark red and accepts
        onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TFontDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("FontDialog1"));
            QCOMPARE(QFontInfo(dialog->currentFont()).family(), QFontInfo(startFont).family());
            QFont bold(QStringLiteral("DejaVu Serif"));
            bold.setPointSize(12);
            bold.setBold(true);
            dialog->setCurrentFont(bold);
            dialog->findChild<QComboBox*>(QStringLiteral("color"))
                ->setCurrentText(QStringLiteral("Maroon"));
            dialog->setResult(QDialog::Accepted);
        });
        QTest::mouseClick(child<platform::TSpeedButton>("SpeedButton11"), Qt::LeftButton);
        // THEN the whole editor shows it
        QCOMPARE(memo->Font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(memo->Font().pointSize(), 12);
        QVERIFY(memo->Font().bold());
        QCOMPARE(memo->FontColor(), QColor(0x800000));
        QCOMPARE(platform::TScintillaMessages(*memo)(QsciScintillaBase::SCI_STYLEGETSIZE, 0ul), 12);
        QCOMPARE(platform::TScintillaMessages(*memo)(QsciScintillaBase::SCI_STYLEGETWEIGHT, 0ul),
                 700);
        // AND the next Font command opens on that same choice; cancelling it changes nothing
        onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TFontDialog*>(modal);
            QVERIFY(dialog);
            seenFont = dialog->currentFont();
            seenColour = dialog->FontColor();
            dialog->setCurrentFont(QFont(QStringLiteral("DejaVu Sans Mono")));
            dialog->setResult(QDialog::Rejected);
        });
        QTest::mouseClick(child<platform::TSpeedButton>("SpeedButton11"), Qt::LeftButton);
        QCOMPARE(seenFont.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(seenFont.pointSize(), 12);
        QVERIFY(seenFont.bold());
        QVERIFY(!seenFont.italic());
        QCOMPARE(seenColour, QColor(0x800000));
        QCOMPARE(memo->Font().family(), QStringLiteral("DejaVu Serif"));
        // AND a new main window starts with the window's font again: nothing was kept
        TForm1 another;
        QCOMPARE(another.findChild<TMemo*>(QStringLiteral("Memo1"))->Font(), startFont);
    }

    // Alt held with F clicks the Font button, whose access key comes before the File menu's;
    // Alt with E opens the Edit menu. Once the dialog or menu has gone, the keyboard is back on
    // the control that had it. (Alt pressed and released alone, then a letter, needs the menu
    // bar's keyboard mode of a real window system: the end-to-end tests cover it.)
    void altKeys_data() {
        QTest::addColumn<Route>("route");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("opens"); // the name of the dialog or menu that shows
        for (const auto& [route, where] : {qMakePair(Route::KeyInEditor, "editor focused"),
                                           qMakePair(Route::KeyInNotebook, "notebook focused")}) {
            QTest::addRow("Alt+F, %s", where) << route << Qt::Key_F << "FontDialog1";
            QTest::addRow("Alt+E, %s", where) << route << Qt::Key_E << "Edit1";
        }
    }
    void altKeys() {
        QFETCH(Route, route);
        QFETCH(Qt::Key, key);
        QFETCH(QString, opens);
        focusFor(route);
        QWidget* focused = QApplication::focusWidget();
        closeModalsAsTheyShow();
        // WHEN the key is pressed with Alt held
        QTest::keyClick(focused, key, Qt::AltModifier);
        // THEN the one dialog or menu shows, and the keyboard comes back once it has gone
        if (auto* menu = form->findChild<QMenu*>(opens)) {
            QTRY_VERIFY(menu->isVisible());
            QCOMPARE(m_modalsSeen, QStringList());
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
        } else {
            QTRY_COMPARE(m_modalsSeen, QStringList{opens});
            QVERIFY(!child<QMenu>("File1")->isVisible());
        }
        // The window manager activates the window again once the popup or dialog has gone.
        activateForm();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(memo->Text(), QByteArray("#!/usr/bin/perl\r\n"));
    }

    // After a menu, and a dialog opened from one, the next key typed reaches the editor.
    void typingAfterAMenuReachesTheEditor_data() {
        QTest::addColumn<Qt::Key>("menuKey");
        QTest::addColumn<Qt::KeyboardModifiers>("menuModifiers");
        QTest::addColumn<Qt::Key>("thenKey");
        QTest::addColumn<QString>("dialog"); // the modal dialog the item opens, if any
        QTest::newRow("F10, Escape")
            << Qt::Key_F10 << Qt::KeyboardModifiers() << Qt::Key_Escape << "";
        QTest::newRow("Alt+E, Escape")
            << Qt::Key_E << Qt::KeyboardModifiers(Qt::AltModifier) << Qt::Key_Escape << "";
        QTest::newRow("F10, O, dialog cancelled")
            << Qt::Key_F10 << Qt::KeyboardModifiers() << Qt::Key_O << "OpenDialog1Window";
    }
    void typingAfterAMenuReachesTheEditor() {
        QFETCH(Qt::Key, menuKey);
        QFETCH(Qt::KeyboardModifiers, menuModifiers);
        QFETCH(Qt::Key, thenKey);
        QFETCH(QString, dialog);
        focusFor(Route::KeyInEditor);
        closeModalsAsTheyShow();
        // GIVEN a menu opened from the keyboard
        QTest::keyClick(memo, menuKey, menuModifiers);
        QTRY_VERIFY(QApplication::activePopupWidget());
        // WHEN it is closed, or one of its items chosen, and then a letter typed
        QTest::keyClick(QApplication::activePopupWidget(), thenKey);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (!dialog.isEmpty())
            QTRY_COMPARE(m_modalsSeen, QStringList{dialog});
        // The window manager activates the window again once the popup or dialog has gone.
        activateForm();
        QTRY_COMPARE(QApplication::focusWidget(), memo);
        QTest::keyClicks(QApplication::focusWidget(), "x");
        // THEN the letter went into the editor
        QCOMPARE(memo->Text(), QByteArray("x#!/usr/bin/perl\r\n"));
    }
};

QTEST_MAIN(TestEditCommands)
#include "platform/scintilla/scintilla_messages.h"
#include "tst_edit_commands.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The one message box: the error box that reports a failed command, the start-up failure box
// and the messages the program tells the user.
#include "platform/files/file_errors.h"
#include "platform/shell/application.h"
#include "platform/shell/bind.h"
#include "platform/shell/message_box.h"
#include "platform/shell/show_message.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using platform::TApplication;

namespace {

// What the test hook copied out of a message box. The defaults are chosen to differ from what the
// checks expect (no icon, not modal, mouse still grabbed, count 0), so a box that never reached
// the hook cannot pass by accident.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
    bool mouseGrabbed = true;
    int count = 0;
};

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

private:
    SeenBox seen;

private slots:
    void init() {
        seen = {};
        // The hook is static state of TApplication, so it is installed afresh before each test;
        // this also undoes the different hook one test sets for itself. It only reads the box and
        // never shows it, which leaves nothing waiting for a click.
        TApplication::SetMessageBoxHookForTesting([this](QMessageBox& box) {
            seen.caption = box.windowTitle();
            seen.text = box.text();
            seen.icon = box.icon();
            // Button texts can carry a mnemonic mark, as in "&OK"; it is removed so that the
            // comparison with "OK" does not depend on it.
            for (QAbstractButton* button : box.buttons())
                seen.buttons << button->text().remove(QLatin1Char('&'));
            seen.modality = box.windowModality();
            // The grab has to be sampled here, while the box is being reported: read after the
            // handler returned, it would not tell what held at that moment.
            seen.mouseGrabbed = QWidget::mouseGrabber() != nullptr;
            ++seen.count;
        });
    }
    // The hook captures this test object, so it must not stay installed beyond the test.
    void cleanup() { TApplication::SetMessageBoxHookForTesting({}); }

    void failedHandlerShowsOneErrorBox_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Cannot open file /tmp/x.cgi"
                               << "Cannot open file /tmp/x.cgi.";
        // The error box adds its full stop without looking at the message, so "Disk full." is
        // expected with two. The start-up failure text follows another rule, tested further down.
        QTest::newRow("already ends in a stop") << "Disk full."
                                                << "Disk full..";
        QTest::newRow("empty") << ""
                               << ".";
    }
    void failedHandlerShowsOneErrorBox() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // GIVEN a control bound to a handler that fails, while some widget holds the mouse
        QPushButton button;
        QWidget grabber;
        grabber.show();
        // Qt lets only a visible widget grab the mouse, hence show() first.
        grabber.grabMouse();
        struct Form : QObject {
            QString message;
            // Qt does not support exceptions passing through its signal delivery, so this one has
            // to be caught inside what Bind connects; the click below then returns normally.
            void Click(QObject*) { throw platform::EFOpenError(message.toStdString()); }
        } form;
        form.message = message;
        platform::Bind(&button, &QPushButton::clicked, &form, &Form::Click);
        // WHEN the control is clicked
        button.click();
        // THEN one modal stop box reports the message plus a full stop, captioned with the title
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.caption, TApplication::Title());
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        QVERIFY2(!seen.mouseGrabbed, "the mouse grab is released before the box shows");
    }

    void foreignExceptionIsReportedToo() {
        TApplication::Guard([] { throw std::out_of_range("Index out of range"); });
        QCOMPARE(seen.text, QStringLiteral("Index out of range."));
        // An int has no message to compare, so only the count is checked: one box for each Guard
        // call, two in all.
        TApplication::Guard([] { throw 42; });
        QCOMPARE(seen.count, 2);
    }

    void memoryRunningOutIsReportedAsTheTextLimit() {
        // The standard text of bad_alloc would mean nothing to the user; the expected text is the
        // capacity message, with the usual full stop added.
        TApplication::Guard([] { throw std::bad_alloc(); });
        QCOMPARE(seen.text, QStringLiteral("Text exceeds memo capacity."));
    }

    // Both kinds of box the program shows are the one box: through the test hook, the text
    // exactly as given (never read as markup), and Ctrl+C copying it in the same layout.
    void everyBoxShowsPlainTextAndCopiesIt_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::newRow("error box")
            << true << "Cannot open file /tmp/<b>x</b>.cgi." << QMessageBox::Critical;
        QTest::newRow("message") << false << "Cannot find \"<h1>Hello</h1>\""
                                 << QMessageBox::Information;
    }
    void everyBoxShowsPlainTextAndCopiesIt() {
        QFETCH(bool, error);
        QFETCH(QString, text);
        QFETCH(QMessageBox::Icon, icon);
        QString copied;
        Qt::TextFormat shownAs = Qt::AutoText;
        // Replaces the hook from init, because the text format and the copying can only be tried
        // on a box that is really on screen. It uses show(), which returns at once, where exec()
        // would block inside the hook.
        TApplication::SetMessageBoxHookForTesting([&](QMessageBox& box) {
            ++seen.count;
            seen.text = box.text();
            seen.icon = box.icon();
            box.show();
            // A failure here leaves the lambda only, not the test; shownAs then keeps AutoText and
            // copied stays empty.
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            // The label is found by the object name Qt itself gives the text label of a
            // QMessageBox.
            shownAs = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->textFormat();
            QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            box.close();
        });
        // ShowException appends a full stop, so the last character is taken off first: "x</b>.cgi"
        // goes in and "x</b>.cgi." is shown. ShowMessage gets the text as it stands.
        if (error)
            TApplication::ShowException(text.chopped(1));
        else
            platform::ShowMessage(text);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, icon);
        QCOMPARE(shownAs, Qt::PlainText);
        QCOMPARE(copied, QStringLiteral("---------------------------\n") + TApplication::Title() +
                             QStringLiteral("\n---------------------------\n") + text +
                             QStringLiteral("\n---------------------------\nOK   \n"
                                            "---------------------------\n"));
    }

    void ctrlCCopiesCaptionTextAndButtons() {
        // Built directly, so neither the hook nor the program's title plays a part, and the copy
        // works without the box being shown.
        platform::TMessageBox box(QMessageBox::Critical, QStringLiteral("cgi-editor"),
                                  QStringLiteral("Stream write error."));
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("---------------------------\ncgi-editor\n"
                                "---------------------------\nStream write error.\n"
                                "---------------------------\nOK   \n"
                                "---------------------------\n"));
    }

    // A name with no place to break wraps inside the box instead of running past its edge.
    void longNamesWrapInsideTheBox_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("one long word")
            << QStringLiteral("Cannot open file /") + QString(400, QLatin1Char('a')) + ".cgi.";
        // Each repeat is a letter, a combining mark and a surrogate pair, 4 UTF-16 units, so 600
        // units in all. Breaking at a fixed number of units could part a mark from its letter or
        // cut a pair in two.
        QTest::newRow("long word with marks and pairs")
            << QStringLiteral("Cannot create file /") +
                   QStringLiteral("e\u0301\U0001F600").repeated(150) + ".";
        QTest::newRow("short text") << QStringLiteral("Stream write error.");
    }
    void longNamesWrapInsideTheBox() {
        QFETCH(QString, text);
        platform::TMessageBox box(QMessageBox::Critical, QStringLiteral("cgi-editor"), text);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        // THEN the box fits the screen, and every line of the text fits the label
        const QRect screen = box.screen()->availableGeometry();
        QVERIFY(box.width() <= screen.width());
        // For a wrapping label the minimum width is that of its longest unbreakable run, so this
        // fails if a name still cannot be broken.
        QVERIFY2(label->minimumSizeHint().width() <= label->width(),
                 qPrintable(QStringLiteral("%1 > %2")
                                .arg(label->minimumSizeHint().width())
                                .arg(label->width())));
        // The height the text needs at the label's actual width; if it were larger, the last lines
        // would be cut off.
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QVERIFY(label->geometry().right() < box.width());
        // AND Ctrl+C copies the text exactly
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        // Counted from 0, the copied lines are dashes, caption, dashes, text, so field 3 is the
        // message. Whatever makes the long name wrap must not show up in it.
        QCOMPARE(QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 3, 3), text);
    }

    void startupFailureNamesClassModuleAddressAndMessage() {
        const platform::EFCreateError error("Cannot create file /nowhere/x");
        const QString text = TApplication::StartupFailureText(error, &error);
        // Module and address vary between builds and runs, so the pattern fixes only their form: a
        // name without spaces and upper-case hexadecimal digits.
        const QRegularExpression shape(
            QStringLiteral(R"(^Exception platform::EFCreateError in module \S+ at [0-9A-F]+\.\n)"
                           R"(Cannot create file /nowhere/x\.$)"));
        QVERIFY2(shape.match(text).hasMatch(), qPrintable(text));

        // Here a message that already ends in a full stop gets no second one, unlike in the error
        // box.
        const std::runtime_error withStop("Already stopped.");
        QVERIFY(TApplication::StartupFailureText(withStop, nullptr).endsWith("stopped."));
        QVERIFY(!TApplication::StartupFailureText(withStop, nullptr).endsWith(".."));
    }

    void startupFailureBoxIsCaptionedApplicationError() {
        TApplication::ShowStartupFailure(std::runtime_error("boom"), nullptr);
        QCOMPARE(seen.caption, QStringLiteral("Application Error"));
        // The leading line break checks that the message starts a line of its own, below the one
        // naming the exception.
        QVERIFY(seen.text.endsWith(QStringLiteral("\nboom.")));
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"

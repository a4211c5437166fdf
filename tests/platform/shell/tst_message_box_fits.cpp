// SPDX-License-Identifier: GPL-3.0-or-later
// The message box on a 1024 x 768 screen: a text too long for it scrolls inside a box that fits,
// its button in view and its text whole; every other box keeps the size it always had.
#include "platform/shell/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QSize kScreen(1024, 768);

QString copiedText(const QString& text) {
    const QString dashes = QStringLiteral("---------------------------\n");
    return dashes + QStringLiteral("cgi-editor\n") + dashes + text + QLatin1Char('\n') + dashes +
           QStringLiteral("OK   \n") + dashes;
}

// The label that shows the text: Qt's own, or the one in the scrolling area.
QLabel* textLabel(QMessageBox& box) {
    if (auto* area = box.findChild<QScrollArea*>())
        return qobject_cast<QLabel*>(area->widget());
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

} // namespace

class TestMessageBoxFits : public QObject {
    Q_OBJECT

private slots:
    void tooLongTextScrollsInABoxThatFitsTheScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("4 KiB name") << QStringLiteral("Cannot create file /") +
                                           QString(4096, QLatin1Char('a')) + QStringLiteral(".");
        QTest::newRow("4 KiB path of folders") << QStringLiteral("Cannot create file ") +
                                                      QStringLiteral("/a folder").repeated(455) +
                                                      QStringLiteral("/x.cgi.");
        QStringList backups;
        for (int i = 1; i <= 99; ++i)
            backups << QStringLiteral("/var/www/cgi-bin/.form.cgi.cgi-editor-backup-%1").arg(i);
        QTest::newRow("99 lines") << backups.join(QLatin1Char('\n'));
    }
    void tooLongTextScrollsInABoxThatFitsTheScreen() {
        QFETCH(QString, text);
        platform::TMessageBox box(QMessageBox::Critical, QStringLiteral("cgi-editor"), text);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.screen()->geometry().size(), kScreen);

        // THEN the box lies on the screen, its OK button too
        const QRect screen = box.screen()->availableGeometry();
        QVERIFY2(screen.contains(box.frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                .arg(box.frameGeometry().width())
                                .arg(box.frameGeometry().height())
                                .arg(box.frameGeometry().x())
                                .arg(box.frameGeometry().y())));
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        QVERIFY(ok && ok->isVisible());
        QVERIFY(box.rect().contains(QRect(ok->mapTo(&box, QPoint()), ok->size())));
        QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));

        // AND the whole text is laid out, every line within the label, in an area that scrolls
        QLabel* label = textLabel(box);
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text().remove(QChar(0x200B)), text);
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QVERIFY(label->minimumSizeHint().width() <= label->width());
        auto* area = box.findChild<QScrollArea*>();
        QVERIFY(area);
        QVERIFY2(box.rect().contains(area->geometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4 in %5 x %6")
                                .arg(area->width())
                                .arg(area->height())
                                .arg(area->x())
                                .arg(area->y())
                                .arg(box.width())
                                .arg(box.height())));
        QVERIFY(!area->geometry().intersects(QRect(ok->mapTo(&box, QPoint()), ok->size())));
        QScrollBar* bar = area->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QCOMPARE(label->mapTo(area->viewport(), QPoint(0, label->height())).y(),
                 area->viewport()->height());

        // AND Ctrl+C copies the text whole
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copiedText(text));
    }

    // A box that fits is the box Qt lays out for the text shown, to the pixel.
    void boxesThatFitKeepTheirSize_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("Stream write error.");
        QTest::newRow("a name") << QStringLiteral("Cannot open file /var/www/cgi-bin/form.cgi.");
        QTest::newRow("long name, wrapped")
            << QStringLiteral("Cannot open file /") + QString(400, QLatin1Char('a')) + ".cgi.";
        QTest::newRow("several lines")
            << QStringLiteral("Exception platform::EFCreateError in module cgi-editor at "
                              "00000000DEADBEEF.\nCannot create file /nowhere/x.");
    }
    void boxesThatFitKeepTheirSize() {
        QFETCH(QString, text);
        platform::TMessageBox box(QMessageBox::Critical, QStringLiteral("cgi-editor"), text);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QMessageBox plain(QMessageBox::Critical, QStringLiteral("cgi-editor"),
                          textLabel(box)->text(), QMessageBox::Ok);
        plain.setTextFormat(Qt::PlainText);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QCOMPARE(box.size(), plain.size());
        QVERIFY(!box.findChild<QScrollArea*>());
        QCOMPARE(textLabel(box)->geometry(), textLabel(plain)->geometry());
    }
};

// A screen of a set size, whatever the offscreen platform would take by default.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(
        QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, )"
                       R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            .arg(kScreen.width())
            .arg(kScreen.height())
            .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication application(argc, argv);
    TestMessageBoxFits test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_message_box_fits.moc"

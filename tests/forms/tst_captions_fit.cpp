// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of both windows fits its control when the only faces installed are the ones the
// package depends on: the layout is fixed in pixels, and a wider face cuts captions short ("Insert
// Value" lost its first letter). The face list is this process's own fontconfig configuration, so
// nothing else on the machine can stand in for a missing dependency.
#include "forms/about/about.h"
#include "forms/main_form/main_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The faces of the package's font dependency, and those alone.
constexpr const char* kFaceFolder = "/usr/share/fonts/truetype/liberation2";

// A caption as drawn: the access-key ampersand takes no room.
QString shownCaption(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown;
}

struct Caption {
    QString where;
    QString text;
    int room;   // pixels the control leaves for its text
    int needed; // pixels the text takes in the control's font
};

// A button's frame and its bevel take two pixels on each side.
constexpr int kButtonBorder = 2;

QList<Caption> captionsOf(QWidget* window) {
    QList<Caption> captions;
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(window))
            continue;
        const QString text = shownCaption(button->text());
        captions.append({button->objectName(), text, button->width() - 2 * kButtonBorder,
                         button->fontMetrics().horizontalAdvance(text)});
    }
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap() || !label->isVisibleTo(window))
            continue;
        const QString text = shownCaption(label->text());
        captions.append({label->objectName(), text, label->contentsRect().width(),
                         label->fontMetrics().horizontalAdvance(text)});
    }
    for (auto* tabs : window->findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QString text = shownCaption(tabs->tabText(i));
            captions.append({tabs->objectName() + QStringLiteral(" tab"), text,
                             tabs->tabRect(i).width() - 2 * kButtonBorder,
                             tabs->fontMetrics().horizontalAdvance(text)});
        }
    }
    return captions;
}

// The form a case's row names: "main" or "about".
std::unique_ptr<QWidget> makeForm(const QString& window) {
    if (window == QLatin1String("main"))
        return std::make_unique<TForm1>();
    return std::make_unique<TForm2>();
}

} // namespace

class TestCaptionsFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QFileInfo(QString::fromLatin1(kFaceFolder)).isDir())
            QFAIL("the package's font dependency is not installed (fonts-liberation2)");
        // The families the layout asks for resolve to the dependency's faces, not a fallback.
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QStringLiteral("Liberation Sans")));
        QVERIFY(!families.contains(QStringLiteral("DejaVu Sans")));
    }

    void captions_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << QStringLiteral("main");
        QTest::newRow("About box") << QStringLiteral("about");
    }

    // The stored heights reach every control of the window, those made after the form's own was
    // set as well as those that carry one of their own: the size is the nearest stored height.
    void storedHeightsReachEveryControl_data() { captions_data(); }
    void storedHeightsReachEveryControl() {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> form = makeForm(window);
        QList<QWidget*> widgets = form->findChildren<QWidget*>();
        widgets.prepend(form.get());
        int checked = 0;
        for (QWidget* widget : widgets) {
            if (widget->window() != form.get())
                continue; // a menu's popup is a window of its own, in the desktop's font
            QVariant height;
            for (const QWidget* at = widget; at && !height.isValid(); at = at->parentWidget())
                height = at->property("fontHeight");
            QVERIFY2(height.isValid(), qPrintable(widget->objectName()));
            QCOMPARE(widget->font().pixelSize(), std::abs(height.toInt()));
            ++checked;
        }
        QVERIFY(checked > 3);
    }

    void captions() {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> form = makeForm(window);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QList<Caption> captions = captionsOf(form.get());
        QVERIFY(!captions.isEmpty());
        QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("Liberation Sans"));
        for (const Caption& caption : captions) {
            QVERIFY2(caption.needed <= caption.room,
                     qPrintable(QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
                                    .arg(caption.where, caption.text)
                                    .arg(caption.needed)
                                    .arg(caption.room)));
        }
    }
};

int main(int argc, char** argv) {
    // Before the application starts fontconfig: only the dependency's faces exist for it.
    QTemporaryDir configuration;
    QFile file(configuration.filePath(QStringLiteral("fonts.conf")));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                       "<cachedir>%2</cachedir></fontconfig>\n")
            .arg(QString::fromLatin1(kFaceFolder), configuration.filePath(QStringLiteral("cache")))
            .toUtf8());
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(file.fileName()));
    QApplication application(argc, argv);
    TestCaptionsFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_captions_fit.moc"

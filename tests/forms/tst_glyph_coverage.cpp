// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the windows show, in every language, is drawn with real glyphs: by the face the
// widget asks for or by one of the faces Qt falls back to through fontconfig, never as the empty
// box of a missing glyph. The texts are those of the live windows (menus, captions, labels, tabs,
// lists, Qt's own dialogs in the language) and every message of the translation, with each face
// the windows use.
#include "app/translations.h"
#include "forms/about/about.h"
#include "forms/main_form/main_form.h"
#include "platform/dialogs/find_dialog.h"
#include "platform/dialogs/font_dialog.h"
#include "platform/shell/message_box.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct ShownText {
    QString text;
    QFont font;
    QString where;
};

// The text as it is drawn: an access key's "&" is an underline, "&&" one "&"; a tab parts a
// caption from its shortcut; invisible marks and line breaks draw nothing of their own.
QString drawnCharacters(const QString& text) {
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&') && i + 1 < text.size()) {
            if (text.at(i + 1) == QLatin1Char('&'))
                drawn += c;
            ++i;
            if (text.at(i) != QLatin1Char('&'))
                drawn += text.at(i);
            continue;
        }
        const QChar::Category category = c.category();
        if (category == QChar::Other_Format || category == QChar::Other_Control ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            drawn += QLatin1Char(' ');
        else
            drawn += c;
    }
    return drawn;
}

// True when Qt lays the text out, fallback faces included, without the missing glyph.
bool drawnWhole(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0))
            return false;
    }
    return true;
}

// The characters of the text that Qt draws as the missing glyph, each with its code point.
QString missingGlyphs(const QString& text, const QFont& font) {
    const QString drawn = drawnCharacters(text);
    if (drawnWhole(drawn, font))
        return {};
    QString missing;
    for (const char32_t c : drawn.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!QChar::isSpace(c) && !drawnWhole(one, font) && !missing.contains(one))
            missing += one + QStringLiteral(" (U+%1) ").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    return missing;
}

void addActions(const QList<QAction*>& actions, const QFont& font, const QString& where,
                QList<ShownText>& texts) {
    for (const QAction* action : actions) {
        texts.append({action->text(), font, where});
        if (action->menu())
            addActions(action->menu()->actions(), action->menu()->font(), where, texts);
    }
}

// What a window and its widgets show, each with the face it is drawn in.
QList<ShownText> shownTexts(QWidget& window) {
    QList<ShownText> texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        const QString where =
            window.objectName() + QLatin1Char('/') +
            (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                            : widget->objectName());
        const QFont& font = widget->font();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append({button->text(), font, where});
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append({label->text(), font, where});
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            texts.append({box->title(), font, where});
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts.append({edit->text() + edit->placeholderText(), font, where});
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.append({tabs->tabText(i), font, where});
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts.append({combo->itemText(i), font, where});
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            for (int row = 0; row < model.rowCount(view->rootIndex()); ++row)
                texts.append(
                    {model.index(row, 0, view->rootIndex()).data().toString(), font, where});
        }
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            addActions(bar->actions(), font, where, texts);
        if (auto* status = qobject_cast<QStatusBar*>(widget))
            texts.append({status->currentMessage(), font, where});
    }
    return texts;
}

// Every translated message of one language, as translations/cgi-editor_LANGUAGE.ts holds it.
QStringList translatedMessages(const QString& language) {
    QFile file(QStringLiteral(CGI_EDITOR_SOURCE_DIR "/translations/cgi-editor_") + language +
               QStringLiteral(".ts"));
    QStringList messages;
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("translation"))
            messages << reader.readElementText();
    }
    return messages;
}

} // namespace

class TestGlyphCoverage : public QObject {
    Q_OBJECT

private slots:
    void everyShownTextHasItsGlyphs_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "es", "fr", "it", "ja", "pt_BR", "ru", "zh_CN"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void everyShownTextHasItsGlyphs() {
        QFETCH(QString, language);
        const app::TTranslations translations{{language}};
        TForm1 form;
        TForm2 about;
        platform::TFindDialog find;
        platform::TFontDialog font;
        QFileDialog open;
        open.setOption(QFileDialog::DontUseNativeDialog);
        QFileDialog save;
        save.setOption(QFileDialog::DontUseNativeDialog);
        save.setAcceptMode(QFileDialog::AcceptSave);
        platform::TMessageBox box(QMessageBox::Critical, form.windowTitle(), QString());
        QList<ShownText> texts;
        QList<QFont> faces;
        for (QWidget* window :
             std::initializer_list<QWidget*>{&form, &about, &find, &font, &open, &save, &box}) {
            for (const ShownText& shown : shownTexts(*window)) {
                texts.append(shown);
                if (!faces.contains(shown.font))
                    faces.append(shown.font);
            }
        }
        QVERIFY(texts.size() > 50);
        // The messages, wherever they appear, in each face the windows draw in.
        const QStringList messages = translatedMessages(language);
        QCOMPARE(messages.isEmpty(), language == QLatin1String("en"));
        for (const QString& message : messages) {
            for (const QFont& face : faces)
                texts.append({message, face, QStringLiteral("translation")});
        }

        QStringList missing;
        for (const ShownText& shown : texts) {
            const QString characters = missingGlyphs(shown.text, shown.font);
            if (!characters.isEmpty() && missing.size() < 20)
                missing << QStringLiteral("%1 in %2 (%3): %4")
                               .arg(shown.text, shown.font.family(), shown.where, characters);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestGlyphCoverage)
#include "tst_glyph_coverage.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the user's language: its own texts and Qt's, for each locale it is translated
// into; English, exactly as written, for the C and English locales and any language without a
// translation. Every translation is complete, keeps the placeholders, and gives each command of a
// menu or a dialog an access key of its own.
#include "app/translations.h"
#include "forms/main_form/main_form.h"
#include "platform/dialogs/find_dialog.h"
#include "platform/dialogs/font_dialog.h"
#include "platform/files/file_errors.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

namespace {

const QStringList kTranslated = {
    QStringLiteral("de"), QStringLiteral("es"),    QStringLiteral("fr"), QStringLiteral("it"),
    QStringLiteral("ja"), QStringLiteral("pt_BR"), QStringLiteral("ru"), QStringLiteral("zh_CN")};

QString menuTitle(TForm1& form, int index) {
    return form.findChild<QMenuBar*>()->actions().at(index)->text();
}

QString cannotOpenMessage() {
    try {
        platform::file_errors::ThrowCannotOpen(QStringLiteral("x.cgi"));
    } catch (const platform::EFOpenError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

QString qtCancelText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

// The access key of a caption, lower-cased: "Ö&ffnen" has f, "文件(&F)" has f; none is empty.
QString accessKey(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QString() : key.toString().section(QLatin1Char('+'), -1).toLower();
}

// Captions of one menu or one dialog whose access keys collide, as "a: X, Y".
QStringList collisions(const QStringList& captions) {
    QMap<QString, QStringList> byKey;
    for (const QString& caption : captions) {
        const QString key = accessKey(caption);
        if (!key.isEmpty())
            byKey[key] << caption;
    }
    QStringList found;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            found << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    }
    return found;
}

QStringList captionsOf(const QWidget& dialog) {
    QStringList captions;
    for (const auto* button : dialog.findChildren<QAbstractButton*>())
        captions << button->text();
    for (const auto* label : dialog.findChildren<QLabel*>())
        captions << label->text();
    return captions;
}

QString translationsFolder() {
    return QStringLiteral(CGI_EDITOR_SOURCE_DIR "/translations");
}

QStringList placeholders(const QString& text) {
    QStringList found;
    auto matches = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (matches.hasNext())
        found << matches.next().captured();
    found.sort();
    return found;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("editMenu");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cancel");
        const QString english[] = {QStringLiteral("&File"), QStringLiteral("&Edit"),
                                   QStringLiteral("Cannot open file x.cgi"),
                                   QStringLiteral("Cancel")};
        for (const char* locale : {"C", "POSIX", "en_US", "en_GB", "sv_SE", "nl_NL"})
            QTest::newRow(locale) << QString::fromLatin1(locale) << english[0] << english[1]
                                  << english[2] << english[3];
        QTest::newRow("de_DE") << "de_DE"
                               << "&Datei"
                               << "&Bearbeiten"
                               << "Datei x.cgi kann nicht geöffnet werden"
                               << "Abbrechen";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "&Fichier"
                               << "&Édition"
                               << "Impossible d'ouvrir le fichier x.cgi"
                               << "Annuler";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "ファイル(&F)"
                               << "編集(&E)"
                               << "ファイル x.cgi を開けません"
                               << "キャンセル";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "&Arquivo"
                               << "&Editar"
                               << "Não é possível abrir o arquivo x.cgi"
                               << "Cancelar";
    }

    void texts() {
        QFETCH(QString, locale);
        QFETCH(QString, fileMenu);
        QFETCH(QString, editMenu);
        QFETCH(QString, message);
        QFETCH(QString, cancel);
        const app::TTranslations translations{app::MessageLanguages(QString(), locale)};
        TForm1 form;
        QCOMPARE(menuTitle(form, 0), fileMenu);
        QCOMPARE(menuTitle(form, 1), editMenu);
        QCOMPARE(cannotOpenMessage(), message);
        QCOMPARE(qtCancelText(), cancel);
        // What stays in every language: the product name and the template buttons.
        QCOMPARE(form.windowTitle(), QStringLiteral("Zindle's CGI Editor"));
        QCOMPARE(form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton18"))->text(),
                 QStringLiteral("Insert Value"));
    }

    // English keeps the program's own captions, where Cut and Copy share their key.
    void accessKeysAreUnique_data() {
        QTest::addColumn<QString>("locale");
        for (const QString& language : kTranslated)
            QTest::newRow(qPrintable(language)) << language;
    }

    void accessKeysAreUnique() {
        QFETCH(QString, locale);
        const app::TTranslations translations{app::MessageLanguages(QString(), locale)};
        TForm1 form;
        QStringList titles;
        for (QAction* menu : form.findChild<QMenuBar*>()->actions()) {
            titles << menu->text();
            QStringList items;
            for (QAction* item : menu->menu()->actions())
                items << item->text();
            QVERIFY2(collisions(items).isEmpty(), qPrintable(collisions(items).join(';')));
        }
        QVERIFY2(collisions(titles).isEmpty(), qPrintable(collisions(titles).join(';')));
        platform::TFindDialog find;
        QVERIFY2(collisions(captionsOf(find)).isEmpty(),
                 qPrintable(collisions(captionsOf(find)).join(';')));
        // The font dialog is Qt's, with its own captions and keys; the colour box added to it
        // must take a key none of them has.
        platform::TFontDialog font;
        const QString color = font.findChild<QLabel*>(QStringLiteral("colorLabel"))->text();
        QStringList others = captionsOf(font);
        others.removeOne(color);
        for (const QString& other : others)
            QVERIFY2(accessKey(other) != accessKey(color), qPrintable(color + " ~ " + other));
    }

    // Complete: nothing unfinished, obsolete or empty, and each translation keeps the source's
    // placeholders, so that no name or number is lost from a message.
    void everyTranslationIsComplete_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : kTranslated)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyTranslationIsComplete() {
        QFETCH(QString, language);
        QFile file(translationsFolder() + QStringLiteral("/cgi-editor_") + language +
                   QStringLiteral(".ts"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&file);
        int messages = 0;
        QString source;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == QLatin1String("source")) {
                source = reader.readElementText();
            } else if (reader.name() == QLatin1String("translation")) {
                const QString type = reader.attributes().value(QLatin1String("type")).toString();
                const QString translation = reader.readElementText();
                QVERIFY2(type.isEmpty(), qPrintable(type + QStringLiteral(": ") + source));
                QVERIFY2(!translation.isEmpty(), qPrintable(source));
                QCOMPARE(placeholders(translation), placeholders(source));
                ++messages;
            }
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QVERIFY(messages > 50);
    }

    void everyLanguageIsBuilt() {
        const QStringList files =
            QDir(translationsFolder()).entryList({QStringLiteral("cgi-editor_*.ts")}, QDir::Files);
        QCOMPARE(files.size(), kTranslated.size());
        for (const QString& language : kTranslated)
            QVERIFY2(QFile::exists(QStringLiteral(":/i18n/cgi-editor_") + language +
                                   QStringLiteral(".qm")),
                     qPrintable(language));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save dialogs: filters, what each remembers between showings, the read-only box,
// the current folder and the placement, answered the way a user would.
#include "platform/dialogs/file_dialogs.h"
#include "support/current_scratch_folder.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <functional>

using platform::TFileDialog;
using platform::TOpenDialog;
using platform::TSaveDialog;

namespace {

const QString kScriptFilter =
    QStringLiteral("CGI (*.cgi)|*.cgi|Perl (*.pl)|*.pl|All Files (*.*)|*.*");

// The parts of Qt's widget file dialog a user works with, found by Qt's own object names.
QLineEdit* nameField(QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}
QComboBox* typeBox(QFileDialog& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
}
QCheckBox* readOnlyBox(QFileDialog& dialog) {
    return dialog.findChild<QCheckBox*>();
}
QPushButton* acceptButton(QFileDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return buttons->button(dialog.acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                          : QDialogButtonBox::Save);
}

// Picks a filter from the box with the keyboard, as a user would.
void chooseFilter(QFileDialog& dialog, int index) {
    QComboBox* box = typeBox(dialog);
    for (int step = 0; step < box->count() && box->currentIndex() != index; ++step)
        QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(box->currentIndex(), index);
}

// The file names the dialog's list shows at the moment.
QStringList shownNames(QFileDialog& dialog) {
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    names.sort();
    return names;
}

// Runs Execute() with `answer` acting on the dialog's window once it is shown, as the user.
// Whatever way `answer` ends (a failed check included), the window is closed so Execute()
// returns.
bool executeAnswering(TFileDialog& dialog, const std::function<void(QFileDialog&)>& answer) {
    QTimer::singleShot(0, &dialog, [&dialog, &answer] {
        QFileDialog* shown = dialog.Window();
        QVERIFY(shown);
        QCOMPARE(QApplication::activeModalWidget(), shown);
        struct CloseAnyway {
            QFileDialog& shown;
            ~CloseAnyway() {
                if (shown.isVisible())
                    shown.reject();
            }
        } closer{*shown};
        answer(*shown);
    });
    return dialog.Execute();
}

// Types a name and presses the accept button. A question box (such as an overwrite question)
// would block the press: it is closed and counted instead.
int typeAndAccept(QFileDialog& dialog, const QString& name) {
    int questions = 0;
    QTimer::singleShot(0, &dialog, [&questions] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                ++questions;
                box->reject();
            }
        }
    });
    nameField(dialog)->setText(name);
    acceptButton(dialog)->click();
    return questions;
}

} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test_support::CurrentScratchFolder> folder;

    QString path(const QString& name) const { return folder->filePath(name); }
    void touch(const QString& name) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void init() {
        folder = std::make_unique<test_support::CurrentScratchFolder>();
        QVERIFY(folder->isValid());
    }
    void cleanup() { folder.reset(); }

    void firstShowingStartsEmptyWithTheFirstFilter() {
        TOpenDialog dialog;
        dialog.SetFilter(kScriptFilter);
        executeAnswering(dialog, [this](QFileDialog& shown) {
            // THEN the filter box lists the descriptions, the first chosen
            QStringList items;
            for (int i = 0; i < typeBox(shown)->count(); ++i)
                items << typeBox(shown)->itemText(i);
            QCOMPARE(items,
                     (QStringList{QStringLiteral("CGI (*.cgi)"), QStringLiteral("Perl (*.pl)"),
                                  QStringLiteral("All Files (*.*)")}));
            QCOMPARE(typeBox(shown)->currentIndex(), 0);
            // AND the name is empty, in the current folder, with the focus in the name field
            QCOMPARE(nameField(shown)->text(), QString());
            QCOMPARE(shown.directory().absolutePath(), QDir(folder->path()).absolutePath());
            QTRY_COMPARE(QApplication::focusWidget(), nameField(shown));
            // AND the read-only box is there, unchecked
            QVERIFY(readOnlyBox(shown)->isVisible());
            QVERIFY(!readOnlyBox(shown)->isChecked());
            QCOMPARE(readOnlyBox(shown)->text(), QStringLiteral("Open as &read-only"));
        });
    }

    void filterDecidesWhichFilesShow_data() {
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("CGI") << 1 << QStringList{"a.cgi", "sub"};
        QTest::newRow("Perl") << 2 << QStringList{"b.pl", "sub"};
        // "*.*" means every file, also one without a dot in its name.
        QTest::newRow("All Files") << 3 << QStringList{"README", "a.cgi", "b.pl", "c.txt", "sub"};
    }
    void filterDecidesWhichFilesShow() {
        QFETCH(int, filterIndex);
        QFETCH(QStringList, names);
        // GIVEN a folder of scripts and other files
        for (const char* name : {"a.cgi", "b.pl", "c.txt", "README"})
            touch(QString::fromLatin1(name));
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("sub")));
        TOpenDialog dialog;
        dialog.SetFilter(kScriptFilter);
        dialog.SetFilterIndex(filterIndex);
        // WHEN the dialog is shown THEN the list shows the folders and the matching files
        executeAnswering(dialog,
                         [&names](QFileDialog& shown) { QTRY_COMPARE(shownNames(shown), names); });
    }

    void eachDialogStartsFromWhatWasLastAccepted() {
        TOpenDialog dialog;
        dialog.SetFilter(kScriptFilter);
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("scripts")));
        const QString accepted = path(QStringLiteral("scripts/first.pl"));
        // GIVEN a first showing the user filled in and cancelled
        QVERIFY(!executeAnswering(dialog, [](QFileDialog& shown) {
            nameField(shown)->setText(QStringLiteral("typed.cgi"));
            chooseFilter(shown, 2);
            readOnlyBox(shown)->setChecked(true);
            shown.reject();
        }));
        // THEN the next showing starts as empty as the first
        executeAnswering(dialog, [](QFileDialog& shown) {
            QCOMPARE(nameField(shown)->text(), QString());
            QCOMPARE(typeBox(shown)->currentIndex(), 0);
            QVERIFY(!readOnlyBox(shown)->isChecked());
        });
        // WHEN the user chooses the Perl filter, checks read-only and accepts a name
        // elsewhere, typed without checking that it exists
        QVERIFY(executeAnswering(dialog, [&accepted](QFileDialog& shown) {
            chooseFilter(shown, 1);
            readOnlyBox(shown)->setChecked(true);
            QCOMPARE(typeAndAccept(shown, accepted), 0);
        }));
        QCOMPARE(dialog.FileName(), accepted);
        QCOMPARE(dialog.FilterIndex(), 2);
        QVERIFY(dialog.ReadOnlyChecked());
        // THEN the current folder follows the accepted file
        QCOMPARE(QDir::currentPath(), path(QStringLiteral("scripts")));

        // WHEN it is shown again, changed, and cancelled
        const auto startsFromAccepted = [&](QFileDialog& shown) {
            QCOMPARE(shown.directory().absolutePath(), path(QStringLiteral("scripts")));
            QCOMPARE(nameField(shown)->text(), QStringLiteral("first.pl"));
            QCOMPARE(nameField(shown)->selectedText(), QStringLiteral("first.pl"));
            QCOMPARE(typeBox(shown)->currentIndex(), 1);
            QVERIFY(readOnlyBox(shown)->isChecked());
        };
        QVERIFY(!executeAnswering(dialog, [&](QFileDialog& shown) {
            startsFromAccepted(shown);
            nameField(shown)->setText(QStringLiteral("other.cgi"));
            chooseFilter(shown, 2);
            readOnlyBox(shown)->setChecked(false);
            shown.setDirectory(folder->path());
            shown.reject();
        }));
        // THEN the cancelled changes are forgotten, and the next showing starts from the
        // accepted name, folder, filter and box state again
        QCOMPARE(dialog.FileName(), accepted);
        QCOMPARE(dialog.FilterIndex(), 2);
        QVERIFY(dialog.ReadOnlyChecked());
        executeAnswering(dialog, startsFromAccepted);
    }

    void dialogsShareNothingButTheCurrentFolder() {
        TOpenDialog open;
        TSaveDialog save;
        open.SetFilter(kScriptFilter);
        save.SetFilter(kScriptFilter);
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("elsewhere")));
        touch(QStringLiteral("elsewhere/opened.cgi"));
        // GIVEN a file was opened in another folder, with the "All Files" filter
        QVERIFY(executeAnswering(open, [this](QFileDialog& shown) {
            chooseFilter(shown, 2);
            typeAndAccept(shown, path(QStringLiteral("elsewhere/opened.cgi")));
        }));
        // WHEN Save As is shown for the first time
        // THEN it starts in that folder with an empty name, its own first filter and box
        executeAnswering(save, [this](QFileDialog& shown) {
            QCOMPARE(shown.directory().absolutePath(), path(QStringLiteral("elsewhere")));
            QCOMPARE(nameField(shown)->text(), QString());
            QCOMPARE(typeBox(shown)->currentIndex(), 0);
            QCOMPARE(readOnlyBox(shown)->text(), QStringLiteral("&Read only"));
        });
        QCOMPARE(save.FileName(), QString());
    }

    void namesAreTakenAsTyped_data() {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");
        QTest::newRow("open, name that does not exist") << false << "missing.cgi" << false;
        QTest::newRow("save, no extension with the CGI filter") << true << "plain" << false;
        QTest::newRow("save over an existing file") << true << "old.cgi" << true;
        // Only '/' and NUL mean anything in a name: quotes are no list, spaces and the rest stay.
        QTest::newRow("save, quote inside") << true << "it\"s.cgi" << false;
        QTest::newRow("save, quoted part") << true << "my \"index.cgi\" copy.cgi" << false;
        QTest::newRow("open, quoted part") << false << "my \"index.cgi\" copy.cgi" << true;
        QTest::newRow("save, two quoted names") << true << "\"a.cgi\" \"b.cgi\"" << false;
        QTest::newRow("save, spaces around") << true << "  spaced .cgi  " << false;
        QTest::newRow("open, leading dash") << false << "-n.cgi" << true;
        QTest::newRow("save, backslash and star") << true << "a\\b*.cgi" << false;
        QTest::newRow("save, tilde") << true << "~x.cgi" << false;
        QTest::newRow("save, line break inside") << true << "two\nlines.cgi" << false;
    }
    void namesAreTakenAsTyped() {
        QFETCH(bool, saving);
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        if (exists)
            touch(typed);
        // Files a list-reading dialog would pick instead of the typed name.
        for (const char* decoy : {"s.cgi", "index.cgi", "a.cgi", "b.cgi"})
            touch(QString::fromLatin1(decoy));
        std::unique_ptr<TFileDialog> dialog;
        if (saving)
            dialog = std::make_unique<TSaveDialog>();
        else
            dialog = std::make_unique<TOpenDialog>();
        dialog->SetFilter(kScriptFilter);
        // WHEN a relative name is typed and accepted
        int questions = -1;
        QVERIFY(executeAnswering(
            *dialog, [&](QFileDialog& shown) { questions = typeAndAccept(shown, typed); }));
        // THEN it is accepted at once, as typed, in the current folder
        QCOMPARE(questions, 0);
        QCOMPARE(dialog->FileName(), path(typed));
    }

    // A full path typed after a save in another folder names that path, not a file of the
    // folder shown.
    void fullPathWithQuotesIntoAnotherFolder() {
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("site")));
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("other")));
        touch(QStringLiteral("site/index.cgi"));
        TSaveDialog dialog;
        dialog.SetFilter(kScriptFilter);
        // GIVEN a save into site/ (the dialog now shows that folder)
        QVERIFY(executeAnswering(dialog, [&](QFileDialog& shown) {
            typeAndAccept(shown, path(QStringLiteral("site/index.cgi")));
        }));
        const QString typed = path(QStringLiteral("other/my \"index.cgi\" copy.cgi"));
        QVERIFY(executeAnswering(dialog, [&](QFileDialog& shown) { typeAndAccept(shown, typed); }));
        QCOMPARE(dialog.FileName(), typed);
    }

    // A folder's name opens the folder; the dialog stays until a file is named.
    void folderNameOpensTheFolder() {
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("sub \"dir\"")));
        TOpenDialog dialog;
        QVERIFY(executeAnswering(dialog, [&](QFileDialog& shown) {
            typeAndAccept(shown, QStringLiteral("sub \"dir\""));
            QVERIFY(shown.isVisible());
            QCOMPARE(shown.directory().absolutePath(), path(QStringLiteral("sub \"dir\"")));
            typeAndAccept(shown, QStringLiteral("x.cgi"));
        }));
        QCOMPARE(dialog.FileName(), path(QStringLiteral("sub \"dir\"/x.cgi")));
    }

    // A name is looked up in the folder the dialog shows, not in the process's current one.
    void typedFolderIsLookedUpInTheFolderShown_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("entersFolder");
        // "sub" is a folder only in the folder shown, "here" only in the current one.
        QTest::newRow("a folder of the folder shown") << "sub" << true;
        QTest::newRow("a folder of the current folder only") << "here" << false;
    }
    void typedFolderIsLookedUpInTheFolderShown() {
        QFETCH(QString, typed);
        QFETCH(bool, entersFolder);
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("shown/sub")));
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("here")));
        TSaveDialog dialog;
        dialog.SetFilter(kScriptFilter);
        // GIVEN the dialog shows shown/ while the current folder stays the scratch folder
        bool stayed = false;
        QString shownAfter;
        const bool accepted = executeAnswering(dialog, [&](QFileDialog& shown) {
            shown.setDirectory(path(QStringLiteral("shown")));
            QCOMPARE(QDir::currentPath(), folder->path());
            // WHEN a name is typed and accepted
            typeAndAccept(shown, typed);
            stayed = shown.isVisible();
            shownAfter = shown.directory().absolutePath();
            if (stayed)
                typeAndAccept(shown, QStringLiteral("x.cgi"));
        });
        QVERIFY(accepted);
        // THEN a folder of the folder shown is entered; any other name is a file there
        QCOMPARE(stayed, entersFolder);
        if (entersFolder) {
            QCOMPARE(shownAfter, path(QStringLiteral("shown/sub")));
            QCOMPARE(dialog.FileName(), path(QStringLiteral("shown/sub/x.cgi")));
        } else {
            QCOMPARE(dialog.FileName(), path(QStringLiteral("shown/here")));
        }
    }

    void placedByTheRuleAtEveryShowing() {
        TSaveDialog dialog;
        dialog.SetFilter(kScriptFilter);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const auto placedByRule = [&screen](QFileDialog& shown) {
            const QRect frame = shown.frameGeometry();
            QCOMPARE(frame.topLeft(), QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                                             screen.y() + (screen.height() - frame.height()) / 3));
        };
        // GIVEN the dialog was shown, then moved and made smaller by the user
        executeAnswering(dialog, [&](QFileDialog& shown) {
            placedByRule(shown);
            // Its first size is what its layout asks for, read-only box included.
            QVERIFY(shown.height() >= shown.sizeHint().height());
            shown.move(3, 4);
            shown.resize(shown.width() - 51, shown.height() + 17);
        });
        // WHEN it is shown again THEN it is placed by the rule for its new size
        executeAnswering(dialog, placedByRule);
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"

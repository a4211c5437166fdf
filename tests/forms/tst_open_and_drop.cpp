// SPDX-License-Identifier: GPL-3.0-or-later
// A script named on the command line or dropped on the window opens as File > Open opens it:
// the same text, the same error box, and the open dialog left as if the name had been accepted
// in it. Drops of anything but one local file are refused; dragged text goes in with CR LF.
#include "platform/dialogs/file_dialogs.h"
#include "platform/shell/application.h"
#include "support/box_recorder.h"
#include "support/current_scratch_folder.h"
#include "support/file_bytes.h"
#include "support/load_wait.h"
#include "support/main_form_fixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::TApplication;
using platform::TFileDialog;
using test_support::writeFile;

namespace {

const QByteArray kStartText = "#!/usr/bin/perl\r\n";

// Writes a file by the bytes of its name, relative to the current folder, whatever they are.
void writeByName(const char* name, QByteArrayView bytes) {
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    QVERIFY2(fd >= 0, name);
    QCOMPARE(::write(fd, bytes.data(), static_cast<size_t>(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

// What a fresh main window shows after one way of opening a name.
struct Outcome {
    QByteArray text;
    QStringList boxes;
    QString rememberedName;
    QString currentFolder;
};

enum class Target { Form, Memo };

} // namespace

class TestOpenAndDrop : public test_support::MainFormFixture {
    Q_OBJECT

private:
    std::unique_ptr<test_support::CurrentScratchFolder> folder;
    test_support::BoxRecorder boxes;

    QString path(const QString& name) const { return folder->filePath(name); }
    TFileDialog* openDialog() const {
        return form->findChild<TFileDialog*>(QStringLiteral("OpenDialog1"));
    }

    // What the window shows once any load it started has ended.
    Outcome outcome() const {
        QCoreApplication::processEvents();
        [[maybe_unused]] const bool ended = test_support::WaitForOperations(*memo);
        return {memo->Text(), boxes.captionedTexts(), openDialog()->FileName(),
                QDir::currentPath()};
    }

    // File > Open (or another file command) with `name` typed into the dialog and accepted; a
    // null name accepts what the dialog starts with.
    void openThroughTheMenu(const QString& name, const char* command = "Open1") {
        QTimer::singleShot(0, form.get(), [name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            if (!name.isNull())
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            buttons
                ->button(dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                         : QDialogButtonBox::Save)
                ->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        form->findChild<QAction*>(QString::fromLatin1(command))->trigger();
        // A save runs in the background: the next step acts on what it wrote.
        if (QByteArrayView(command) == "SaveAs1")
            QVERIFY(test_support::WaitForOperations(*memo));
    }

    // Where drags arrive: the window itself, or the editor's viewport.
    QWidget* dropTarget(Target target) const {
        return target == Target::Form ? static_cast<QWidget*>(form.get()) : memo->viewport();
    }

    // Drags `data` over the target and drops it there; false when the drag was refused.
    bool dragAndDrop(Target target, const QMimeData& data, QPoint at = {20, 20}) {
        QWidget* widget = dropTarget(target);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        if (!enter.isAccepted() || !move.isAccepted()) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(widget, &leave);
            return false;
        }
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        // The file opens once the drop is over.
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }

    static QMimeData* files(const QList<QUrl>& urls) {
        auto* data = new QMimeData;
        data->setUrls(urls);
        return data;
    }

private slots:
    void init() {
        folder = std::make_unique<test_support::CurrentScratchFolder>();
        QVERIFY(folder->isValid());
        boxes.clear();
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("site")));
        writeFile(path("site/unix.pl"), "#!/usr/bin/perl\nprint 1;\n");
        writeFile(path("site/empty.cgi"), "");
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("site/folder.pl")));
        QCOMPARE(::mkfifo(qPrintable(path("site/pipe.cgi")), 0600), 0);
        buildMainForm();
    }
    void cleanup() {
        // Qt cannot remove names it cannot carry: the scratch folder would stay behind.
        for (const char* raw : {"/\xff.cgi", "/real/\xfe\xff.cgi"})
            ::unlink((QFile::encodeName(folder->path()) + raw).constData());
        destroyForms();
        folder.reset();
    }

    void openFileDoesWhatFileOpenDoes_data() {
        QTest::addColumn<QString>("name");
        // The open dialog itself enters a folder instead of accepting its name.
        QTest::addColumn<bool>("dialogTakesIt");
        QTest::newRow("script with LF breaks") << "site/unix.pl" << true;
        QTest::newRow("empty file") << "site/empty.cgi" << true;
        QTest::newRow("missing file") << "site/missing.pl" << true;
        QTest::newRow("directory") << "site/folder.pl" << false;
        QTest::newRow("FIFO") << "site/pipe.cgi" << true;
        QTest::newRow("dot-dot in the name") << "site/../site/unix.pl" << true;
    }
    void openFileDoesWhatFileOpenDoes() {
        QFETCH(QString, name);
        QFETCH(bool, dialogTakesIt);
        // GIVEN what File > Open makes of the name, typed relative to the current folder
        if (dialogTakesIt)
            openThroughTheMenu(name);
        const Outcome byMenu = outcome();
        QVERIFY(QDir::setCurrent(folder->path()));
        boxes.clear();
        buildMainForm();
        // WHEN a fresh window opens the same relative name as the command line does
        TApplication::Guard([&] { form->OpenFile(QFile::encodeName(name)); });
        const Outcome byName = outcome();
        // THEN text, error boxes, the dialog's memory and the current folder are all the same
        if (dialogTakesIt) {
            QCOMPARE(byName.text, byMenu.text);
            QCOMPARE(byName.boxes, byMenu.boxes);
            QCOMPARE(byName.rememberedName, byMenu.rememberedName);
            QCOMPARE(byName.currentFolder, byMenu.currentFolder);
        }
        // AND they are what File > Open is known to do: the file the system found, by its
        // folder's own name
        QCOMPARE(byName.rememberedName, path(name).replace(QStringLiteral("site/../"), QString()));
        QCOMPARE(byName.currentFolder, path("site"));
        if (name.endsWith(QLatin1String("unix.pl")))
            QCOMPARE(byName.text, QByteArray("#!/usr/bin/perl\r\nprint 1;\r\n"));
        else if (name == QLatin1String("site/empty.cgi"))
            QCOMPARE(byName.text, QByteArray());
        else
            QCOMPARE(byName.boxes,
                     QStringList{TApplication::Title() + "|Cannot open file " + path(name) + "."});
    }

    // Names as the file system takes them: links and ".." by what they lead to, bytes as given.
    void namesOpenTheFileTheSystemFinds_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("box");
        // Where the name is remembered (relative to the scratch folder); empty: nothing accepted.
        QTest::addColumn<QString>("remembered");
        QTest::newRow("dot-dot after a link")
            << QByteArray("link/../x.cgi") << QByteArray("real\r\n") << QString() << "real/x.cgi";
        QTest::newRow("two dot-dots after a link")
            << QByteArray("link/../../x.cgi") << QByteArray("decoy\r\n") << QString() << "x.cgi";
        QTest::newRow("not UTF-8")
            << QByteArray("\xff.cgi") << kStartText << "Cannot open file \\xFF.cgi." << QString();
        QTest::newRow("not UTF-8 in a folder")
            << QByteArray("real/\xfe\xff.cgi") << kStartText
            << "Cannot open file real/\\xFE\\xFF.cgi." << QString();
        QTest::newRow("zero-width space")
            << QByteArray("x\xe2\x80\x8b.cgi") << kStartText << "Cannot open file %1/x\\u200B.cgi."
            << "x\u200B.cgi";
        // Qt drops a byte order mark at the start of a name: x.cgi would be opened.
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbfx.cgi") << kStartText
                                         << "Cannot open file \\uFEFFx.cgi." << QString();
    }
    void namesOpenTheFileTheSystemFinds() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, text);
        QFETCH(QString, box);
        QFETCH(QString, remembered);
        // GIVEN real/x.cgi reached through link -> real/sub, a decoy ./x.cgi where the letters of
        // "link/.." lead, the decoy U+FFFD.cgi that Qt makes of \xff.cgi, and \xff.cgi itself
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("real/sub")));
        QCOMPARE(::symlink("real/sub", "link"), 0);
        writeFile(path("real/x.cgi"), "real\n");
        writeFile(path("x.cgi"), "decoy\n");
        writeFile(path(QStringLiteral("\uFFFD.cgi")), "decoy\n");
        writeFile(path(QStringLiteral("real/\uFFFD\uFFFD.cgi")), "decoy\n");
        for (const char* bytes : {"\xff.cgi", "real/\xfe\xff.cgi"})
            writeByName(bytes, "raw\n");
        // WHEN the name is given as the command line gives it
        TApplication::Guard([&] { form->OpenFile(name); });
        const Outcome opened = outcome();
        // THEN the file the system finds is opened, or the name is refused as it was given
        QCOMPARE(opened.text, text);
        const QString shownFolder = QDir(folder->path()).canonicalPath();
        QCOMPARE(opened.boxes, box.isEmpty()
                                   ? QStringList()
                                   : QStringList{TApplication::Title() + QLatin1Char('|') +
                                                 QString(box).replace("%1", shownFolder)});
        // AND the dialog remembers the file opened, its folder now the current one
        if (remembered.isEmpty()) {
            QCOMPARE(opened.rememberedName, QString());
            QCOMPARE(opened.currentFolder, folder->path());
            return;
        }
        QCOMPARE(opened.rememberedName, path(remembered));
        QCOMPARE(opened.currentFolder, QFileInfo(path(remembered)).path());
        if (!box.isEmpty())
            return;
        // WHEN the file changes and File > Open accepts the name it starts with
        writeFile(path(remembered), "changed\n");
        openThroughTheMenu(QString());
        // THEN the same file is opened again
        QCOMPARE(outcome().text, QByteArray("changed\r\n"));
        // AND Save As of a bare name writes beside it
        openThroughTheMenu(QStringLiteral("saved.cgi"), "SaveAs1");
        QVERIFY(QFile::exists(QFileInfo(path(remembered)).dir().filePath("saved.cgi")));
        QCOMPARE(outcome().boxes, box.isEmpty() ? QStringList() : opened.boxes);
    }

    // A working folder deeper than a full name can be (PATH_MAX): its name cannot be had, and a
    // name rebuilt from it would be "/".
    void aDeepWorkingFolderOpensAndSavesThere() {
        // GIVEN a working folder more than 4096 bytes deep, holding x.cgi
        const QString piece(200, QLatin1Char('d'));
        for (int depth = 0; depth < 25; ++depth) {
            QCOMPARE(::mkdir(qPrintable(piece), 0700), 0);
            QCOMPARE(::chdir(qPrintable(piece)), 0);
        }
        struct stat deep {};
        QCOMPARE(::stat(".", &deep), 0);
        writeByName("x.cgi", "deep\n");
        const QString unique = QStringLiteral("cgi-editor-deep-%1.cgi").arg(::getpid());
        // WHEN the command line names x.cgi, and Save As takes a bare name afterwards
        TApplication::Guard([&] { form->OpenFile("x.cgi"); });
        const Outcome opened = outcome();
        openThroughTheMenu(unique, "SaveAs1");
        const QStringList boxesAfterSave = outcome().boxes;
        const bool savedAtTheRoot = QFile::exists(QLatin1Char('/') + unique);
        if (savedAtTheRoot)
            QFile::remove(QLatin1Char('/') + unique);
        const bool savedThere = ::access(qPrintable(unique), F_OK) == 0;
        struct stat current {};
        QCOMPARE(::stat(".", &current), 0);
        // The tree is too deep for QTemporaryDir to remove.
        QVERIFY(QDir::setCurrent(folder->path()));
        QCOMPARE(QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), piece}), 0);
        // THEN the working folder's x.cgi is opened, remembered by the name it has there
        QCOMPARE(opened.text, QByteArray("deep\r\n"));
        QCOMPARE(opened.boxes, QStringList());
        QCOMPARE(opened.rememberedName, QStringLiteral("x.cgi"));
        // AND the working folder stays where it was, and the copy is saved there, not at "/"
        QVERIFY(current.st_dev == deep.st_dev && current.st_ino == deep.st_ino);
        QCOMPARE(boxesAfterSave, QStringList());
        QVERIFY(!savedAtTheRoot);
        QVERIFY(savedThere);
    }

    void theNextOpenStartsFromTheGivenFile() {
        // GIVEN a script opened by name
        form->OpenFile("site/unix.pl");
        QVERIFY(test_support::WaitForOperations(*memo));
        // WHEN File > Open is used next
        QString startName;
        QString dialogFolder;
        QTimer::singleShot(0, form.get(), [&startName, &dialogFolder] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            startName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            dialogFolder = dialog->directory().absolutePath();
            dialog->reject();
        });
        form->findChild<QAction*>(QStringLiteral("Open1"))->trigger();
        // THEN the dialog starts with that file's name, in its folder
        QCOMPARE(startName, QStringLiteral("unix.pl"));
        QCOMPARE(dialogFolder, path("site"));
        QVERIFY(boxes.isEmpty());
    }

    void oneDroppedFileOpens_data() {
        QTest::addColumn<Target>("target");
        QTest::newRow("on the window") << Target::Form;
        QTest::newRow("on the editor") << Target::Memo;
    }
    void oneDroppedFileOpens() {
        QFETCH(Target, target);
        std::unique_ptr<QMimeData> data(files({QUrl::fromLocalFile(path("site/unix.pl"))}));
        QVERIFY(dragAndDrop(target, *data));
        // The drop opens the file once the drag has finished, then loads it as File > Open does.
        QTRY_COMPARE(memo->Text(), QByteArray("#!/usr/bin/perl\r\nprint 1;\r\n"));
        QCOMPARE(openDialog()->FileName(), path("site/unix.pl"));
        QVERIFY(boxes.isEmpty());
    }

    // A dropped name that is not UTF-8 is refused as it was dropped, never opened as another.
    void aDroppedNameThatIsNotUtf8IsRefused() {
        writeFile(path(QStringLiteral("\uFFFD.cgi")), "decoy\n");
        writeByName("\xff.cgi", "raw\n");
        const QUrl url(QStringLiteral("file://") + folder->path() + QStringLiteral("/%FF.cgi"));
        std::unique_ptr<QMimeData> data(files({url}));
        QVERIFY(dragAndDrop(Target::Form, *data));
        QCOMPARE(boxes.captionedTexts(), QStringList{TApplication::Title() + "|Cannot open file " +
                                                     folder->path() + "/\\xFF.cgi."});
        QCOMPARE(memo->Text(), kStartText);
        QCOMPARE(openDialog()->FileName(), QString());
    }

    void aDroppedFileThatCannotOpenIsReported_data() { oneDroppedFileOpens_data(); }
    void aDroppedFileThatCannotOpenIsReported() {
        QFETCH(Target, target);
        std::unique_ptr<QMimeData> data(files({QUrl::fromLocalFile(path("site/pipe.cgi"))}));
        QVERIFY(dragAndDrop(target, *data));
        QCOMPARE(boxes.captionedTexts(), QStringList{TApplication::Title() + "|Cannot open file " +
                                                     path("site/pipe.cgi") + "."});
        QCOMPARE(memo->Text(), kStartText);
    }

    void otherDropsAreRefused_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QList<QUrl>>("urls");
        const QList<QUrl> two{QUrl::fromLocalFile(QStringLiteral("/tmp/a.pl")),
                              QUrl::fromLocalFile(QStringLiteral("/tmp/b.pl"))};
        const QList<QUrl> remote{QUrl(QStringLiteral("https://www.example.org/script.pl"))};
        QTest::newRow("two files on the window") << Target::Form << two;
        QTest::newRow("two files on the editor") << Target::Memo << two;
        QTest::newRow("web address on the window") << Target::Form << remote;
        QTest::newRow("web address on the editor") << Target::Memo << remote;
    }
    void otherDropsAreRefused() {
        QFETCH(Target, target);
        QFETCH(QList<QUrl>, urls);
        memo->SetSelection(2, 3);
        std::unique_ptr<QMimeData> data(files(urls));
        // A browser offers the address as text too; the editor must not take that either.
        data->setText(urls.first().toString());
        QVERIFY(!dragAndDrop(target, *data));
        QCOMPARE(memo->Text(), kStartText);
        QCOMPARE(memo->SelStart(), 2);
        QCOMPARE(openDialog()->FileName(), QString());
        QVERIFY(boxes.isEmpty());
    }

    void droppedTextGoesInWithCrLf() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QMimeData data;
        data.setText(QStringLiteral("print 1;\nprint 2;\rprint 3;\r\n"));
        // Dropped at the very start of the text.
        QVERIFY(dragAndDrop(Target::Memo, data, {1, 1}));
        QCOMPARE(memo->Text(), "print 1;\r\nprint 2;\r\nprint 3;\r\n" + kStartText);
        QVERIFY(boxes.isEmpty());
    }
};

QTEST_MAIN(TestOpenAndDrop)
#include "tst_open_and_drop.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <memory>

class TForm2;
namespace Ui {
class TForm1;
}
namespace platform {
class TOperation;
class TOpenDialog;
class TSaveDialog;
class TLazyFindDialog;
class TLazyFontDialog;
class TFileDrops;
} // namespace platform

// The main window: the template band, the editor and the commands of the menu bar and toolbar.
// Each handler takes the control that sent the event, ignores it, and makes one to three calls; a
// toolbar button that repeats a menu item calls that item's handler.
class TForm1 : public QMainWindow {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Script files
    void New1Click(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void Open1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SaveAs1Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    // A load or a save that lasts shows its progress in the status bar, which is empty again at
    // its end; each end is told as its operation's outcome says.
    void Memo1LoadProgress(QObject* Sender);
    void Memo1LoadEnded(QObject* Sender);
    void Memo1SaveProgress(QObject* Sender);
    void Memo1SaveEnded(QObject* Sender);

    // Opens a script named on the command line or dropped on the window, as File > Open does
    // once its dialog has accepted the name: its folder entered (file_names::EnterFolderToOpen),
    // the name handed to the Open dialog for its next showing, then loaded by the editor. The
    // name is the bytes the system gave; one Qt cannot carry exactly is refused. A `line`
    // (counted from 1) puts the caret at its start once the load is done; 0 leaves it where the
    // load puts it.
    void OpenFile(const QByteArray& fileName, qsizetype line = 0);
    void FormDragDrop(QObject* Sender);
    void Memo1DragDrop(QObject* Sender);

    // Exit
    void ExitProgram1Click(QObject* Sender);
    void SpeedButton9Click(QObject* Sender);

    // Clipboard
    void Cut1Click(QObject* Sender);
    void SpeedButton5Click(QObject* Sender);
    void Copy1Click(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);
    void Paste1Click(QObject* Sender);
    void SpeedButton7Click(QObject* Sender);
    // A paste, a middle click or a drop that waited for another program's text ended: its
    // outcome says whether there is anything to tell.
    void Memo1PasteEnded(QObject* Sender);

    // Find and Font
    void Find1Click(QObject* Sender);
    void SpeedButton8Click(QObject* Sender);
    void FindDialog1Find(QObject* Sender);
    void SpeedButton11Click(QObject* Sender);

    // Templates
    void SpeedButton12Click(QObject* Sender);
    void SpeedButton13Click(QObject* Sender);
    void SpeedButton18Click(QObject* Sender);
    void SpeedButton16Click(QObject* Sender);
    void SpeedButton17Click(QObject* Sender);
    void SpeedButton14Click(QObject* Sender);
    void SpeedButton15Click(QObject* Sender);

    // About box
    void SpeedButton10Click(QObject* Sender);
    // The one About box (Form2), made the first time it is asked for and kept until the window
    // goes: the start need not build a window it may never show. Its Alt keys open this
    // window's menus.
    TForm2* AboutBox();

protected:
    // Closing during a save waits until the file on disk is whole: the save stops where it may
    // (a replacement not yet renamed), a rewrite in place finishes; then the window closes
    // without a question. During a load, or with nothing running, it closes at once.
    void closeEvent(QCloseEvent* event) override;

private:
    void createDialogs();
    void describeTemplates();
    void bindHandlers();
    void showProgress(const QString& format, const platform::TOperation& operation);
    // After a save that was not cancelled: its failure first, if any, then the backups that
    // saves of the file which never ended left behind.
    void tellSaveOutcome(const platform::TOperation& save);
    // After a load that was done: the caret on `line` (0: where the load left it), then the
    // backups that saves of the file which never ended left behind.
    void showLoadedFile(qsizetype line);

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<TForm2> m_aboutBox;
    platform::TOpenDialog* OpenDialog1 = nullptr;
    platform::TSaveDialog* SaveDialog1 = nullptr;
    platform::TLazyFindDialog* FindDialog1 = nullptr;
    platform::TLazyFontDialog* FontDialog1 = nullptr;
    platform::TFileDrops* m_formDrops = nullptr;
    platform::TFileDrops* m_memoDrops = nullptr;
    bool m_closeAfterSave = false;
    // The line the running load is to show, 0 for none: it goes with that load however it ends.
    qsizetype m_lineAfterLoad = 0;
};

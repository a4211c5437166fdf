// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <memory>

namespace Ui {
class TForm1;
}
namespace platform {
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
    // A load that lasts shows its progress in the status bar, which is empty again at its end.
    void Memo1LoadProgress(QObject* Sender);
    void Memo1LoadEnded(QObject* Sender);

    // Opens a script named on the command line or dropped on the window, as File > Open does
    // once its dialog has accepted the name: the dialog remembers it, then the editor loads it.
    // The name is the bytes the system gave; one Qt cannot carry exactly is refused.
    void OpenFile(const QByteArray& fileName);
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

private:
    void createDialogs();
    void bindHandlers();
    // Saves the text under the name the save dialog took; whether or not that worked (a failure
    // shown first), tells of the files that saves of it which never ended left behind.
    void saveTextTellingLeftovers();

    std::unique_ptr<Ui::TForm1> ui;
    platform::TOpenDialog* OpenDialog1 = nullptr;
    platform::TSaveDialog* SaveDialog1 = nullptr;
    platform::TLazyFindDialog* FindDialog1 = nullptr;
    platform::TLazyFontDialog* FontDialog1 = nullptr;
    platform::TFileDrops* m_formDrops = nullptr;
    platform::TFileDrops* m_memoDrops = nullptr;
};

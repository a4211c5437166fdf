// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Open and Save As commands and their two dialogs.
#include "forms/main_form/main_form.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/files/file_names.h"
#include "platform/shell/application.h"
#include "platform/shell/leftover_backups.h"
#include "ui_main_form.h"

#include <QCoreApplication>
#include <QFileInfo>

// Opening takes two stages: a command or OpenFile hands a name to StartLoadText, then the editor's
// progress and end notices update the status bar and complete the load. Saving goes through
// saveTextTellingBackups from both commands. The file names are kept in the dialogs and read back
// from there.
void TForm1::Open1Click(QObject*) {
    if (OpenDialog1->Execute())
        ui->Memo1->StartLoadText(OpenDialog1->FileName());
}

void TForm1::SpeedButton2Click(QObject*) {
    if (OpenDialog1->Execute())
        ui->Memo1->StartLoadText(OpenDialog1->FileName());
}

void TForm1::Memo1LoadProgress(QObject*) {
    // The last % has no digit after it, so arg leaves it as a percent sign, as in "Opening a.pl:
    // 40 %".
    ui->StatusBar1->showMessage(QCoreApplication::translate("TForm1", "Opening %1: %2 %")
                                    .arg(QFileInfo(ui->Memo1->LoadFileName()).fileName())
                                    .arg(ui->Memo1->LoadPercent()));
}

void TForm1::Memo1LoadEnded(QObject*) {
    // Cleared before the test, so a cancelled load also takes its progress text away.
    ui->StatusBar1->clearMessage();
    // A cancelled load has already let go of its file: there is nothing opened to tell about.
    if (ui->Memo1->IsLoading()) {
        ui->Memo1->FinishLoad();
        platform::TellLeftoverBackups(ui->Memo1->LoadFileName());
    }
}

void TForm1::SaveAs1Click(QObject*) {
    if (SaveDialog1->Execute())
        saveTextTellingBackups();
}

void TForm1::SpeedButton3Click(QObject*) {
    if (SaveDialog1->Execute())
        saveTextTellingBackups();
}

void TForm1::saveTextTellingBackups() {
    platform::TApplication::Guard([this] { ui->Memo1->SaveText(SaveDialog1->FileName()); });
    platform::TellLeftoverBackups(SaveDialog1->FileName());
}

void TForm1::OpenFile(const QByteArray& fileName) {
    OpenDialog1->AcceptFileName(platform::file_names::OpenableName(fileName));
    ui->Memo1->StartLoadText(OpenDialog1->FileName());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Open and Save As commands and their two dialogs.
#include "forms/main_form/main_form.h"
#include "platform/dialogs/file_dialogs.h"
#include "ui_main_form.h"

void TForm1::Open1Click(QObject*) {
    if (OpenDialog1->Execute())
        ui->Memo1->LoadText(OpenDialog1->FileName());
}

void TForm1::SpeedButton2Click(QObject*) {
    if (OpenDialog1->Execute())
        ui->Memo1->LoadText(OpenDialog1->FileName());
}

void TForm1::SaveAs1Click(QObject*) {
    if (SaveDialog1->Execute())
        ui->Memo1->SaveText(SaveDialog1->FileName());
}

void TForm1::SpeedButton3Click(QObject*) {
    if (SaveDialog1->Execute())
        ui->Memo1->SaveText(SaveDialog1->FileName());
}

void TForm1::OpenFile(const QString& fileName) {
    OpenDialog1->AcceptFileName(fileName);
    ui->Memo1->LoadText(OpenDialog1->FileName());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Find and Font commands and their two dialogs.
#include "forms/main_form/main_form.h"
#include "platform/dialogs/lazy_dialogs.h"
#include "platform/shell/show_message.h"
#include "ui_main_form.h"

#include <QCoreApplication>

// The menu item and the toolbar button only open the find dialog; the searching happens in
// FindDialog1Find, which answers the dialog's FindNext and shows a message when nothing matches.
void TForm1::Find1Click(QObject*) {
    FindDialog1->Execute();
}

void TForm1::SpeedButton8Click(QObject*) {
    FindDialog1->Execute();
}

void TForm1::FindDialog1Find(QObject*) {
    if (!ui->Memo1->FindText(FindDialog1->FindText(), FindDialog1->Options()))
        platform::ShowMessage(QCoreApplication::translate("TForm1", "Cannot find \"%1\"")
                                  .arg(FindDialog1->FindText()));
}

void TForm1::SpeedButton11Click(QObject*) {
    // The dialog is given the editor's font and colour before each showing, and cancelling leaves
    // the editor as it was.
    FontDialog1->SetFont(ui->Memo1->Font(), ui->Memo1->FontColor());
    if (FontDialog1->Execute())
        ui->Memo1->SetFont(FontDialog1->Font(), FontDialog1->FontColor());
}

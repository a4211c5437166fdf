// The main window's Open and Save As commands and their two dialogs.
#include "forms/main_form/main_form.h"
#include "platform/shell/bind.h"
#include "platform/dialogs/file_dialogs.h"
#include "ui_main_form.h"

using platform::Bind;

namespace {

const QString kScriptFilter =
    QStringLiteral("CGI (*.cgi)|*.cgi|Perl (*.pl)|*.pl|All Files (*.*)|*.*");

template <typename Dialog> Dialog* makeScriptDialog(QWidget* form, const QString& name) {
    auto* dialog = new Dialog(form);
    dialog->setObjectName(name);
    dialog->SetFilter(kScriptFilter);
    dialog->SetFilterIndex(1);
    return dialog;
}

} // namespace

void TForm1::bindFileCommands() {
    OpenDialog1 = makeScriptDialog<platform::TOpenDialog>(this, QStringLiteral("OpenDialog1"));
    SaveDialog1 = makeScriptDialog<platform::TSaveDialog>(this, QStringLiteral("SaveDialog1"));
    Bind(ui->Open1, &QAction::triggered, this, &TForm1::Open1Click);
    Bind(ui->SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    Bind(ui->SaveAs1, &QAction::triggered, this, &TForm1::SaveAs1Click);
    Bind(ui->SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
}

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

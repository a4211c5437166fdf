// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's handlers, in the order of its menus: File, Edit, then the toolbar's own
// Font and About buttons and the template band. A toolbar button that repeats a menu item calls
// that item's handler.
#include "forms/main_form/main_form.h"

#include "editing/templates.h"
#include "forms/about/about.h"
#include "platform/controls/align_panel.h"
#include "platform/controls/fonts.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/dialogs/lazy_dialogs.h"
#include "platform/files/file_names.h"
#include "platform/operations/operation.h"
#include "platform/shell/access_keys.h"
#include "platform/shell/application.h"
#include "platform/shell/bind.h"
#include "platform/shell/file_drops.h"
#include "platform/shell/leftover_files.h"
#include "platform/shell/menu_forwarding.h"
#include "platform/shell/show_message.h"
#include "platform/shell/window_placement.h"
#include "ui_main_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

using editing::TemplateText;
using platform::Bind;
using platform::BindNotice;

namespace {

// The client area's size at start, as the layout stores it for ClientArea. Said again here: the
// scroll area around ClientArea shrinks it to its minimum once setupUi hands it over, so the
// stored size cannot be read back (tst_main_form checks the client area is 476 x 330).
constexpr QSize kClientSize{476, 330};

// The patterns are the same in every language; only the last description is a phrase.
QString scriptFilter() {
    return QStringLiteral("CGI (*.cgi)|*.cgi|Perl (*.pl)|*.pl|") +
           QCoreApplication::translate("TForm1", "All Files (*.*)") + QStringLiteral("|*.*");
}

template <typename Dialog> Dialog* makeScriptDialog(QWidget* form, const QString& name) {
    auto* dialog = new Dialog(form);
    dialog->setObjectName(name);
    dialog->SetFilter(scriptFilter());
    dialog->SetFilterIndex(1);
    return dialog;
}

QByteArrayView bytes(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    platform::RegisterFontSubstitutes();
    platform::ApplyFontHeightWhenSet(this);
    ui->setupUi(this);
    platform::ApplyStoredFontHeights(this);
    new platform::TAccessKeys(this);
    createDialogs();
    bindHandlers();
    describeTemplates();
    resize(kClientSize.width(), kClientSize.height() + ui->MainMenu1->sizeHint().height());
    platform::PlaceOnFirstShow(this, platform::TPlacement::Centred);
    // The editor is first in the tab order and has the focus when the window first activates.
    setTabOrder(ui->Memo1, ui->TabbedNotebook1);
    ui->Memo1->setFocus();
}

TForm1::~TForm1() = default;

// The four dialogs, made together. Each builds its window when first shown.
void TForm1::createDialogs() {
    OpenDialog1 = makeScriptDialog<platform::TOpenDialog>(this, QStringLiteral("OpenDialog1"));
    SaveDialog1 = makeScriptDialog<platform::TSaveDialog>(this, QStringLiteral("SaveDialog1"));
    FindDialog1 = new platform::TLazyFindDialog(this);
    FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
    FontDialog1 = new platform::TLazyFontDialog(this);
    FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    // Files dropped from a file manager, on the window or on the editor.
    m_formDrops = platform::TFileDrops::Attach(this);
    m_memoDrops = platform::TFileDrops::Attach(ui->Memo1);
}

// For a screen reader, what each template button puts at the caret: the phrase in the user's
// language, then the Perl itself, which no language changes.
void TForm1::describeTemplates() {
    for (const editing::TTemplateButton& row : editing::kTemplateButtons) {
        const QString name =
            QString::fromLatin1(row.button.data(), static_cast<qsizetype>(row.button.size()));
        QWidget* button = findChild<QWidget*>(name);
        // Every row names a button of the stored layout; one it lacks stops every start.
        if (button == nullptr)
            qFatal("The layout has no template button %s", qPrintable(name));
        button->setAccessibleDescription(
            QCoreApplication::translate("TForm1", row.description)
                .arg(QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size()))));
    }
}

// Every command's wiring, one line each: the menu items, the toolbar, the template buttons.
void TForm1::bindHandlers() {
    Bind(ui->Open1, &QAction::triggered, this, &TForm1::Open1Click);
    Bind(ui->New1, &QAction::triggered, this, &TForm1::New1Click);
    Bind(ui->SaveAs1, &QAction::triggered, this, &TForm1::SaveAs1Click);
    Bind(ui->ExitProgram1, &QAction::triggered, this, &TForm1::ExitProgram1Click);
    Bind(ui->Cut1, &QAction::triggered, this, &TForm1::Cut1Click);
    Bind(ui->Copy1, &QAction::triggered, this, &TForm1::Copy1Click);
    Bind(ui->Paste1, &QAction::triggered, this, &TForm1::Paste1Click);
    Bind(ui->Find1, &QAction::triggered, this, &TForm1::Find1Click);
    Bind(FindDialog1, &platform::TLazyFindDialog::FindNext, this, &TForm1::FindDialog1Find);
    BindNotice(ui->Memo1, &platform::TMemo::LoadProgress, this, &TForm1::Memo1LoadProgress);
    BindNotice(ui->Memo1, &platform::TMemo::LoadEnded, this, &TForm1::Memo1LoadEnded);
    BindNotice(ui->Memo1, &platform::TMemo::SaveProgress, this, &TForm1::Memo1SaveProgress);
    BindNotice(ui->Memo1, &platform::TMemo::SaveEnded, this, &TForm1::Memo1SaveEnded);
    BindNotice(ui->Memo1, &platform::TMemo::PasteEnded, this, &TForm1::Memo1PasteEnded);
    Bind(m_formDrops, &platform::TFileDrops::Dropped, this, &TForm1::FormDragDrop);
    Bind(m_memoDrops, &platform::TFileDrops::Dropped, this, &TForm1::Memo1DragDrop);

    Bind(ui->SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    Bind(ui->SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    Bind(ui->SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    Bind(ui->SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    Bind(ui->SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton6Click);
    Bind(ui->SpeedButton7, &QToolButton::clicked, this, &TForm1::SpeedButton7Click);
    Bind(ui->SpeedButton9, &QToolButton::clicked, this, &TForm1::SpeedButton9Click);
    Bind(ui->SpeedButton8, &QToolButton::clicked, this, &TForm1::SpeedButton8Click);
    Bind(ui->SpeedButton10, &QToolButton::clicked, this, &TForm1::SpeedButton10Click);
    Bind(ui->SpeedButton11, &QToolButton::clicked, this, &TForm1::SpeedButton11Click);

    Bind(ui->SpeedButton12, &QToolButton::clicked, this, &TForm1::SpeedButton12Click);
    Bind(ui->SpeedButton13, &QToolButton::clicked, this, &TForm1::SpeedButton13Click);
    Bind(ui->SpeedButton18, &QToolButton::clicked, this, &TForm1::SpeedButton18Click);
    Bind(ui->SpeedButton16, &QToolButton::clicked, this, &TForm1::SpeedButton16Click);
    Bind(ui->SpeedButton17, &QToolButton::clicked, this, &TForm1::SpeedButton17Click);
    Bind(ui->SpeedButton14, &QToolButton::clicked, this, &TForm1::SpeedButton14Click);
    Bind(ui->SpeedButton15, &QToolButton::clicked, this, &TForm1::SpeedButton15Click);
}

// ---- File ------------------------------------------------------------------------------------

void TForm1::New1Click(QObject*) {
    ui->Memo1->ClearText();
    ui->Memo1->ReplaceSelection(bytes(editing::kScriptHeader));
}

void TForm1::SpeedButton1Click(QObject* Sender) {
    New1Click(Sender);
}

void TForm1::Open1Click(QObject*) {
    if (OpenDialog1->Execute())
        ui->Memo1->StartLoadText(OpenDialog1->FileName());
}

void TForm1::SpeedButton2Click(QObject* Sender) {
    Open1Click(Sender);
}

void TForm1::showProgress(const QString& format, const platform::TOperation& operation) {
    ui->StatusBar1->showMessage(
        format.arg(QFileInfo(operation.What()).fileName()).arg(operation.Percent()));
}

void TForm1::Memo1LoadProgress(QObject*) {
    showProgress(QCoreApplication::translate("TForm1", "Opening %1: %2 %"),
                 ui->Memo1->LoadOperation());
}

void TForm1::Memo1LoadEnded(QObject*) {
    ui->StatusBar1->clearMessage();
    const qsizetype line = std::exchange(m_lineAfterLoad, 0);
    ui->Memo1->LoadOperation().Outcome().ThrowIfFailed();
    // Only a load that ended well opened a file to show a line of and to tell about.
    if (ui->Memo1->LoadOperation().Outcome().IsDone())
        showLoadedFile(line);
}

void TForm1::showLoadedFile(qsizetype line) {
    if (line > 0)
        ui->Memo1->GoToLine(line);
    platform::TellLeftoverFiles(ui->Memo1->LoadOperation().What());
}

void TForm1::OpenFile(const QByteArray& fileName, qsizetype line) {
    const QString name = platform::file_names::EnterFolderToOpen(fileName);
    OpenDialog1->SetFileName(name);
    // Starting a load ends the one before, which takes its own line with it.
    ui->Memo1->StartLoadText(name);
    m_lineAfterLoad = line;
}

// A script dropped from a file manager on the window or on the editor opens as File > Open
// opens it; text dragged into the editor is the editor's own business.
void TForm1::FormDragDrop(QObject*) {
    OpenFile(m_formDrops->FileName());
}

void TForm1::Memo1DragDrop(QObject*) {
    OpenFile(m_memoDrops->FileName());
}

void TForm1::SaveAs1Click(QObject*) {
    if (SaveDialog1->Execute())
        ui->Memo1->StartSaveText(SaveDialog1->FileName());
}

void TForm1::SpeedButton3Click(QObject* Sender) {
    SaveAs1Click(Sender);
}

void TForm1::Memo1SaveProgress(QObject*) {
    showProgress(QCoreApplication::translate("TForm1", "Saving %1: %2 %"),
                 ui->Memo1->SaveOperation());
}

void TForm1::Memo1SaveEnded(QObject*) {
    ui->StatusBar1->clearMessage();
    if (m_closeAfterSave)
        close();
    else
        tellSaveOutcome(ui->Memo1->SaveOperation());
}

void TForm1::tellSaveOutcome(const platform::TOperation& save) {
    // A cancelled save left the file as it was: there is nothing to tell.
    if (save.Outcome().IsCancelled())
        return;
    platform::TApplication::Guard([&save] { save.Outcome().ThrowIfFailed(); });
    platform::TellLeftoverFiles(save.What());
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (ui->Memo1->SaveOperation().IsRunning()) {
        m_closeAfterSave = true;
        ui->Memo1->CancelSave();
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TForm1::ExitProgram1Click(QObject*) {
    close();
}

void TForm1::SpeedButton9Click(QObject* Sender) {
    ExitProgram1Click(Sender);
}

// ---- Edit ------------------------------------------------------------------------------------

void TForm1::Cut1Click(QObject*) {
    ui->Memo1->CutSelection();
}

void TForm1::SpeedButton5Click(QObject* Sender) {
    Cut1Click(Sender);
}

void TForm1::Copy1Click(QObject*) {
    ui->Memo1->CopySelection();
}

void TForm1::SpeedButton6Click(QObject* Sender) {
    Copy1Click(Sender);
}

void TForm1::Paste1Click(QObject*) {
    ui->Memo1->PasteText();
}

void TForm1::SpeedButton7Click(QObject* Sender) {
    Paste1Click(Sender);
}

void TForm1::Memo1PasteEnded(QObject*) {
    // Only a paste refused over the capacity, or one that failed for want of memory, has
    // something to tell.
    ui->Memo1->PasteOperation().Outcome().ThrowIfFailed();
}

void TForm1::Find1Click(QObject*) {
    FindDialog1->Execute();
}

void TForm1::SpeedButton8Click(QObject* Sender) {
    Find1Click(Sender);
}

void TForm1::FindDialog1Find(QObject*) {
    if (!ui->Memo1->FindText(FindDialog1->FindText(), FindDialog1->Options()))
        platform::ShowMessage(QCoreApplication::translate("TForm1", "Cannot find \"%1\"")
                                  .arg(FindDialog1->FindText()));
}

// ---- Font and About, on the toolbar only ----------------------------------------------------

void TForm1::SpeedButton11Click(QObject*) {
    FontDialog1->SetFont(ui->Memo1->Font(), ui->Memo1->FontColor());
    if (FontDialog1->Execute())
        ui->Memo1->SetFont(FontDialog1->Font(), FontDialog1->FontColor());
}

void TForm1::SpeedButton10Click(QObject*) {
    AboutBox()->showNormal();
    Form2->raise();
    Form2->activateWindow();
}

TForm2* TForm1::AboutBox() {
    if (!m_aboutBox) {
        m_aboutBox = std::make_unique<TForm2>();
        Form2 = m_aboutBox.get();
        // It has no menu bar: Alt with a letter opens this window's menu instead.
        new platform::TMenuForwarding(Form2, this);
    }
    return m_aboutBox.get();
}

// ---- Templates -------------------------------------------------------------------------------
// Each button's text is its row in editing::kTemplateButtons, found by the button's name.

void TForm1::SpeedButton12Click(QObject*) {
    ui->Memo1->ReplaceSelection(bytes(TemplateText("SpeedButton12")));
}

void TForm1::SpeedButton13Click(QObject*) {
    ui->Memo1->ReplaceSelection(bytes(TemplateText("SpeedButton13")));
}

void TForm1::SpeedButton18Click(QObject*) {
    ui->Memo1->ReplaceSelection(bytes(TemplateText("SpeedButton18")));
}

void TForm1::SpeedButton16Click(QObject*) {
    ui->Memo1->ReplaceSelection(bytes(TemplateText("SpeedButton16")));
}

void TForm1::SpeedButton17Click(QObject*) {
    ui->Memo1->ReplaceSelection(bytes(TemplateText("SpeedButton17")));
}

void TForm1::SpeedButton14Click(QObject*) {
    ui->Memo1->ReplaceSelection(bytes(TemplateText("SpeedButton14")));
}

void TForm1::SpeedButton15Click(QObject*) {
    ui->Memo1->ReplaceSelection(bytes(TemplateText("SpeedButton15")));
}

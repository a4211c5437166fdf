// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/about/about.h"

#include "platform/controls/fonts.h"
#include "platform/shell/bind.h"
#include "platform/shell/window_placement.h"

// The generated layout code names its window parameter after the form, as the global is named.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include "ui_about.h"
#pragma GCC diagnostic pop

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm2>()) {
    platform::RegisterFontSubstitutes();
    platform::ApplyFontHeightWhenSet(this);
    ui->setupUi(this);
    platform::ApplyStoredFontHeights(this);
    // A fixed box with a title bar only: no system menu and no close, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Closing it only hides it; the program ends with the main window alone.
    setAttribute(Qt::WA_QuitOnClose, false);
    platform::PlaceOnFirstShow(this, platform::TPlacement::Centred);
    ui->BitBtn1->setFocus();
    bindHandlers();
}

TForm2::~TForm2() {
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::bindHandlers() {
    platform::Bind(ui->BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
}

void TForm2::BitBtn1Click(QObject*) {
    close();
}

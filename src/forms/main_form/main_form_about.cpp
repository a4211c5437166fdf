#include "forms/about/about.h"
#include "forms/main_form/main_form.h"
#include "platform/shell/bind.h"
#include "ui_main_form.h"

void TForm1::bindAboutCommand() {
    platform::Bind(ui->SpeedButton10, &QToolButton::clicked, this, &TForm1::SpeedButton10Click);
}

void TForm1::SpeedButton10Click(QObject*) {
    Form2->showNormal();
    Form2->raise();
    Form2->activateWindow();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/about/about.h"
#include "forms/main_form/main_form.h"
#include "ui_main_form.h"

// Shows the existing Form2 again, restored if minimised, raised and made active.
void TForm1::SpeedButton10Click(QObject*) {
    Form2->showNormal();
    Form2->raise();
    Form2->activateWindow();
}

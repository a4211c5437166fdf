// SPDX-License-Identifier: GPL-3.0-or-later
// A script dropped from a file manager on the main window or on the editor opens as File > Open
// opens it; text dragged into the editor is the editor's own business.
#include "forms/main_form/main_form.h"
#include "platform/shell/file_drops.h"

void TForm1::FormDragDrop(QObject*) {
    OpenFile(m_formDrops->FileName());
}

void TForm1::Memo1DragDrop(QObject*) {
    OpenFile(m_memoDrops->FileName());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: the capacity holds for every way the text grows. A paste or a replacement that would
// take the text past it is refused as a whole, with the editor unchanged; typing, an input
// method or a drop at the capacity is refused with a beep, as an edit control does when full.
#include "platform/files/file_errors.h"
#include "platform/memo/memo.h"
#include "platform/shell/application.h"

#include <QApplication>

namespace platform {

void TMemo::checkReplacementFits(qsizetype replaced, qsizetype inserted) const {
    if (inserted - replaced > m_capacity - TextLength())
        file_errors::ThrowTooLarge();
}

void TMemo::checkInsertion(int length) {
    // Only what the user types or drops is checked here: the program's own changes are measured
    // before they are made, and a load has been measured against the capacity already.
    if (!m_userEditing || qsizetype{length} <= m_capacity - TextLength())
        return;
    sci(SCI_CHANGEINSERTION, 0, reinterpret_cast<std::intptr_t>(""));
    QApplication::beep();
}

bool TMemo::userEdit(const std::function<bool()>& edit) {
    const bool outer = m_userEditing;
    m_userEditing = true;
    bool handled = true;
    TApplication::Guard([&] { handled = edit(); });
    m_userEditing = outer;
    return handled;
}

} // namespace platform

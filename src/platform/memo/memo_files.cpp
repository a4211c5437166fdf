// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the editor's whole text: TMemo::SaveText (loading is in memo_loading.cpp).
#include "platform/files/files.h"
#include "platform/memo/memo.h"
#include "platform/memo/memo_held_text.h"

#include <QApplication>

namespace platform {
namespace {

// The wait cursor for as long as a file is read or written, taken down on every way out.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

void TMemo::SaveText(const QString& fileName) const {
    const BusyCursor busy;
    // The bytes exactly as the editor holds them: no conversion of any kind.
    SaveScriptFile(fileName, HeldText(*this));
}

} // namespace platform

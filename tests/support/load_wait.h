// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waiting for an operation the window started (File > Open, Paste, File > Save As) to end, with the
// event loop running so that the window shows its result, as it would for a user.

#include "platform/memo/memo.h"

#include <QTest>

namespace test_support {

// True once the editor's load has ended and its result is shown (or reported); false when it
// still runs after `milliseconds`.
inline bool WaitForLoad(const platform::TMemo& memo, int milliseconds = 20000) {
    return QTest::qWaitFor([&memo] { return !memo.LoadOperation().IsRunning(); }, milliseconds);
}

// The same for whichever operation a command started, a load, a paste or a save.
inline bool WaitForOperations(const platform::TMemo& memo, int milliseconds = 20000) {
    return QTest::qWaitFor(
        [&memo] {
            return !memo.LoadOperation().IsRunning() && !memo.SaveOperation().IsRunning() &&
                   !memo.PasteOperation().IsRunning();
        },
        milliseconds);
}

} // namespace test_support

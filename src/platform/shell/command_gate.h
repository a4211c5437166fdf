// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace platform {

// The one gate every command passes, whichever window it comes from: while something the
// program is busy with says so (a text being loaded that is about to replace the editor's),
// bound commands, the keys that open menus and the access keys are refused rather than queued.
// Notices of the program's own work pass (BindNotice), so the busy work can end.
class TCommandGate {
public:
    // Commands are refused whenever `busy()` holds, for as long as `owner` lives.
    static void RefuseWhile(QObject* owner, std::function<bool()> busy);
    // Whether a command may run now.
    static bool IsOpen();

private:
    struct Condition {
        QPointer<QObject> owner;
        std::function<bool()> busy;
    };
    static std::vector<Condition>& conditions();
};

} // namespace platform

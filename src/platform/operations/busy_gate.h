// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace platform {

// The wait cursor for as long as the program is busy, taken down on every way out.
class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The one busy rule: while an operation runs it holds the gate, and every route to a command asks
// the gate first and is refused, not queued, while it is held: bound commands, menu keys and
// access keys, F10, the editor's own clipboard keys, middle click and drops. Raw input to the
// busy window (typing, clicks, shortcuts, context menus, drags) is refused here as well, but for
// Escape, which asks the operation to cancel, and the scroll bars and the size grip, which only
// look at the text or move the window. Painting, resizing, moving and closing go on. The wait
// cursor shows for as long as the gate is held. Notices of the operation's own work pass, so the
// operation can end.
class TBusyGate {
public:
    // Whether a command may run now.
    static bool MayRunCommand();

    // Held by a running operation for as long as it lives. Holds are counted, not one at a time:
    // the gate stays shut until the last has gone. Each hold's filter refuses its window's input
    // and hands Escape there to its own `escape` (the newest hold's, should two share a window).
    class THold {
    public:
        // `window` is the busy window, `escape` what Escape in it does. `escape` may end the
        // hold itself.
        THold(QWidget* window, std::function<void()> escape);
        ~THold();
        THold(const THold&) = delete;
        THold& operator=(const THold&) = delete;

    private:
        class Filter;
        const TWaitCursor m_waitCursor;
        Filter* m_filter;
    };
};

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>

namespace platform::files {

// While alive, SIGTERM, SIGHUP and SIGINT (a logout, a window manager's force-quit, Ctrl+C in
// the terminal) are only noted, not acted on, so a save they arrive during still ends whole or
// rolled back. When it goes, the handling the process had before comes back and a noted signal
// is raised again: the program then ends, or handles it, exactly as it would have.
class TerminationHeld {
public:
    TerminationHeld();
    ~TerminationHeld();
    TerminationHeld(const TerminationHeld&) = delete;
    TerminationHeld& operator=(const TerminationHeld&) = delete;

private:
    struct sigaction m_previous[3]{};
    bool m_installed[3]{};
};

} // namespace platform::files

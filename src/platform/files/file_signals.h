// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>
#include <utility>
#include <vector>

namespace platform::files {

// While alive, every signal that would end the program and that it can catch (a logout's SIGHUP,
// a window manager's SIGTERM, Ctrl+C or Ctrl+\ in the terminal, SIGUSR1 from a script...) is only
// noted, not acted on, so a save it arrives during still ends whole or rolled back. When it goes,
// the handling the process had before comes back and each noted signal is raised again: the
// program then ends (with a core dump where the signal makes one), or handles it, exactly as it
// would have. The signals are listed in file_signals.cpp.
class TerminationHeld {
public:
    TerminationHeld();
    ~TerminationHeld();
    TerminationHeld(const TerminationHeld&) = delete;
    TerminationHeld& operator=(const TerminationHeld&) = delete;

private:
    // Each signal this hold took over, with the handling it had before.
    std::vector<std::pair<int, struct sigaction>> m_replaced;
};

} // namespace platform::files

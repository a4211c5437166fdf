// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_signals.h"

#include <atomic>

namespace platform::files {

namespace {

constexpr int kSignals[3] = {SIGTERM, SIGHUP, SIGINT};

// The first signal noted while held; 0 when none came. A plain lock-free atomic is safe to
// write from a signal handler.
std::atomic<int> g_noted{0};
// Saves do not nest today, but a hold inside a hold must not lose the outer one's signal.
std::atomic<int> g_depth{0};

extern "C" void Note(int signal) {
    int none = 0;
    g_noted.compare_exchange_strong(none, signal);
}

} // namespace

TerminationHeld::TerminationHeld() {
    if (g_depth.fetch_add(1) != 0) {
        return;
    }
    struct sigaction hold {};
    hold.sa_handler = Note;
    hold.sa_flags = SA_RESTART; // the save's system calls go on as if nothing came
    sigfillset(&hold.sa_mask);
    for (int i = 0; i < 3; ++i) {
        // A signal the process ignores stays ignored.
        if (::sigaction(kSignals[i], nullptr, &m_previous[i]) == 0 &&
            m_previous[i].sa_handler != SIG_IGN) {
            m_installed[i] = ::sigaction(kSignals[i], &hold, nullptr) == 0;
        }
    }
}

TerminationHeld::~TerminationHeld() {
    if (g_depth.fetch_sub(1) != 1) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (m_installed[i]) {
            ::sigaction(kSignals[i], &m_previous[i], nullptr);
        }
    }
    const int noted = g_noted.exchange(0);
    if (noted != 0) {
        ::raise(noted);
    }
}

} // namespace platform::files

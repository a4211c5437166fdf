// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_signals.h"

#include <atomic>
#include <cstdint>

namespace platform::files {

namespace {

// The signals that wait for a save: every one whose default action ends the program and that a
// handler can take, the real-time ones included. Not among them: SIGKILL and SIGSTOP, which no
// handler takes, and the signals that report a fault of the program itself (SIGILL, SIGTRAP,
// SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSYS): a handler that returns from one runs the faulting
// instruction again, and abort() ends the program whatever its handler does.
std::vector<int> HeldSignals() {
    std::vector<int> held = {SIGHUP,  SIGINT,    SIGQUIT, SIGUSR1,   SIGUSR2,
                             SIGPIPE, SIGALRM,   SIGTERM, SIGSTKFLT, SIGXCPU,
                             SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL,   SIGPWR};
    for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime) {
        held.push_back(realTime);
    }
    return held;
}

// The signals noted while held, one bit each (signal n at bit n - 1). A lock-free atomic is safe
// to change from a signal handler.
std::atomic<std::uint64_t> g_noted{0};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);
static_assert(NSIG - 1 <= 64, "every signal number has its bit");
// Saves do not nest today, but a hold inside a hold must not lose the outer one's signals.
std::atomic<int> g_depth{0};

extern "C" void Note(int signal) {
    g_noted.fetch_or(std::uint64_t{1} << (signal - 1));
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
    for (const int signal : HeldSignals()) {
        // A signal the process ignores stays ignored.
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN &&
            ::sigaction(signal, &hold, nullptr) == 0) {
            m_replaced.emplace_back(signal, previous);
        }
    }
}

TerminationHeld::~TerminationHeld() {
    if (g_depth.fetch_sub(1) != 1) {
        return;
    }
    for (const auto& [signal, previous] : m_replaced) {
        ::sigaction(signal, &previous, nullptr);
    }
    // In the order of their numbers: the order they came in is not kept.
    const std::uint64_t noted = g_noted.exchange(0);
    for (int signal = 1; signal < NSIG; ++signal) {
        if ((noted & (std::uint64_t{1} << (signal - 1))) != 0) {
            ::raise(signal);
        }
    }
}

} // namespace platform::files

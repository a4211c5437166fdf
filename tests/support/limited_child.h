// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Children forked to run the real window under a limit: the address space they may still map,
// and a wait for their end that reports a hang instead of becoming one.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace test_support {

inline bool LimitAddressSpace(rlim_t bytes) {
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

// The address space the process uses now, from /proc/self/statm (in pages).
inline rlim_t AddressSpaceInUse() {
    unsigned long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return rlim_t{pages} * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// How a child ended: hung (killed once its time was up), by a signal, or with an exit status.
struct ChildEnd {
    bool hung = false;
    bool signalled = false;
    int code = 0; // the exit status, or the signal's number
};

// The exit status of a child that `work` left with an exception.
constexpr int kChildThrew = 101;

// Whether `child` ended within `seconds`. Watched through a pidfd; where the system has none,
// asked every 10 ms, so that the wait is bounded either way.
inline bool ChildEndsWithin(pid_t child, int seconds) {
    const int watch = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    if (watch >= 0) {
        pollfd end{watch, POLLIN, 0};
        int ready = 0;
        do {
            ready = ::poll(&end, 1, seconds * 1000);
        } while (ready < 0 && errno == EINTR);
        ::close(watch);
        return ready > 0;
    }
    siginfo_t info{};
    const timespec tick{0, 10'000'000};
    for (long waited = 0; waited < seconds * 100L; ++waited) {
        info.si_pid = 0;
        if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == child)
            return true;
        ::nanosleep(&tick, nullptr);
    }
    return false;
}

// Runs `work` in a forked child, whose exit status is what `work` returns, and waits for its end
// at most `seconds`: a child still running then is killed, said at once on standard error with
// the case's name (`what`), and reported as hung. A child whose test is ended (by ctest's time
// limit) is killed with it, never left holding its memory.
inline ChildEnd RunInBoundedChild(const std::string& what, const std::function<int()>& work,
                                  int seconds) {
    // What the parent has not written yet is written once, not again by the child.
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0)
        return {.hung = false, .signalled = false, .code = -1};
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(kChildThrew);
        // The child never returns into the parent's code, not even with an exception.
        try {
            ::_exit(work());
        } catch (...) {
            ::_exit(kChildThrew);
        }
    }
    const bool ended = ChildEndsWithin(child, seconds);
    if (!ended) {
        ::kill(child, SIGKILL);
        std::fprintf(stderr, "%s: still running after %d s, killed\n", what.c_str(), seconds);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended)
        return {.hung = true, .signalled = true, .code = SIGKILL};
    if (WIFSIGNALED(status))
        return {.hung = false, .signalled = true, .code = WTERMSIG(status)};
    return {.hung = false, .signalled = false, .code = WEXITSTATUS(status)};
}

} // namespace test_support

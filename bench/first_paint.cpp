// SPDX-License-Identifier: GPL-3.0-or-later
// Cold start, from exec to the first window mapped and painted, and on to quiet, timed from
// outside the program so that the editor and the bare floor windows are measured the same way.
//
//   [QUIET_MS=400] first_paint PROGRAM [ARGS...]
//
// Prints "RESULT ms" (exec to the centre of the first window painted), "RESULT mapped_ms",
// "RESULT quiet_ms" (exec to the last moment any thread of the program ran, once it has then run
// for none of QUIET_MS), "RESULT cpu_ms" (the processor time all its threads used by then, less
// swayed by other work on the machine than the wall-clock figures), "RESULT rss_kib" (its peak
// resident memory then: the start's) and
// "RESULT resident_kib" (what is still resident then, without what the start used and gave back).
// Processor time comes from every thread's /proc schedstat, in nanoseconds, read each
// millisecond, so quiet is known to a millisecond or two.
//
// Needs an X server with a black root window and no window manager (Xvfb -br): a window counts
// as painted once the pixel at its centre is no longer black.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A window that is not viewable yet answers XGetImage with an error; that only means "not yet".
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

bool CentreIsPainted(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                              AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xffffff) != 0;
}

// Nanoseconds every thread of the process has run so far; -1 once it is gone.
long long RunNanoseconds(pid_t process) {
    const std::string tasks = "/proc/" + std::to_string(process) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (!folder)
        return -1;
    long long total = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        if (FILE* stat = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r")) {
            long long ran = 0;
            if (std::fscanf(stat, "%lld", &ran) == 1)
                total += ran;
            std::fclose(stat);
        }
    }
    closedir(folder);
    return total;
}

// One of the process's memory figures from its status (VmHWM: the peak resident memory so far;
// VmRSS: what is resident now), in KiB.
long StatusKib(pid_t process, const char* field) {
    FILE* status = std::fopen(("/proc/" + std::to_string(process) + "/status").c_str(), "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status)) {
        const std::size_t length = std::strlen(field);
        if (std::strncmp(line, field, length) == 0 && line[length] == ':')
            kib = std::strtol(line + length + 1, nullptr, 10);
    }
    std::fclose(status);
    return kib;
}

// Watches the process until none of its threads has run for `quietMs`; returns when one last
// did, in milliseconds since `start` (-1 if it ended or never went quiet within the limit).
double QuietSince(pid_t process, Clock::time_point start, double quietMs) {
    long long last = RunNanoseconds(process);
    double lastBusy = MillisecondsSince(start);
    while (MillisecondsSince(start) < 60000) {
        usleep(1000);
        const long long ran = RunNanoseconds(process);
        if (ran < 0)
            return -1;
        const double now = MillisecondsSince(start);
        if (ran != last) {
            last = ran;
            lastBusy = now;
        } else if (now - lastBusy >= quietMs) {
            return lastBusy;
        }
    }
    return -1;
}

void Stop(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_paint PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_paint: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    Window window = 0;
    double mapped = -1;
    double painted = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (painted < 0 && MillisecondsSince(start) < 30000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !window &&
                !event.xmap.override_redirect) {
                window = event.xmap.window;
                mapped = MillisecondsSince(start);
            }
        }
        if (window && CentreIsPainted(display, window)) {
            painted = MillisecondsSince(start);
            break;
        }
        poll(&connection, 1, window ? 0 : 1);
        if (window)
            usleep(200);
    }
    double quiet = -1;
    long rss = -1;
    long resident = -1;
    long long ran = -1;
    if (painted >= 0) {
        const char* quietMs = std::getenv("QUIET_MS");
        quiet = QuietSince(child, start, quietMs ? std::atof(quietMs) : 400);
        ran = RunNanoseconds(child);
        rss = StatusKib(child, "VmHWM");
        resident = StatusKib(child, "VmRSS");
    }
    Stop(child);
    XCloseDisplay(display);
    if (painted < 0) {
        std::fprintf(stderr, "first_paint: %s painted no window\n", argv[1]);
        return 1;
    }
    std::printf("RESULT ms %.3f\nRESULT mapped_ms %.3f\n", painted, mapped);
    if (quiet < 0) {
        std::fprintf(stderr, "first_paint: %s did not go quiet\n", argv[1]);
        return 1;
    }
    std::printf("RESULT quiet_ms %.3f\nRESULT cpu_ms %.3f\nRESULT rss_kib %ld\n"
                "RESULT resident_kib %ld\n",
                quiet, static_cast<double>(ran) / 1e6, rss, resident);
    return 0;
}

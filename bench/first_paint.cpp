// SPDX-License-Identifier: GPL-3.0-or-later
// Cold start, from exec to the first window mapped and painted, timed from outside the program
// so that the editor and the bare floor window are measured the same way.
//
//   first_paint PROGRAM [ARGS...]
//
// Needs an X server with a black root window and no window manager (Xvfb -br): a window counts
// as painted once the pixel at its centre is no longer black.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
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
    Stop(child);
    XCloseDisplay(display);
    if (painted < 0) {
        std::fprintf(stderr, "first_paint: %s painted no window\n", argv[1]);
        return 1;
    }
    std::printf("RESULT ms %.3f\nRESULT mapped_ms %.3f\n", painted, mapped);
    return 0;
}

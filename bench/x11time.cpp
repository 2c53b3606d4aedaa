// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program's start on an X server: from its exec to the map of its
// first top-level window, and to the first paint of that window (the first
// damage the X server reports on it), the processor time (user and system,
// all its threads) the program had used by then, then reads the program's
// peak resident memory and ends it.
// Usage: x11time [--settle MS] [--timeout MS] [--maps FILE] -- PROGRAM [ARGUMENT...]
// Prints one line: "map_ms=… paint_ms=… cpu_ms=… peak_kb=…". With --maps it
// also appends the files the program has mapped (its libraries, plugins,
// fonts and caches) to FILE, one a line.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long peakResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The process's processor time so far, in nanoseconds of its CPU clock
// rather than the clock ticks of /proc/PID/stat, which are 10 ms apart.
double processorMilliseconds(pid_t pid)
{
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return -1;
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

void appendMappedFiles(pid_t pid, const char *path)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::ofstream out(path, std::ios::app);
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t file = line.find(" /");
        if (file != std::string::npos && line.find(" (deleted)") == std::string::npos)
            out << line.substr(file + 1) << '\n';
    }
}

// Waits up to `milliseconds` for X events; false when none came.
bool waitForEvents(Display *display, int milliseconds)
{
    if (XPending(display))
        return true;
    pollfd watch{ConnectionNumber(display), POLLIN, 0};
    return poll(&watch, 1, milliseconds) > 0;
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int tries = 0; tries < 200; ++tries) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    int settle = 1000;
    int timeout = 20000;
    const char *mapsFile = nullptr;
    int first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
        if (std::strcmp(argv[first], "--settle") == 0 && first + 1 < argc)
            settle = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--timeout") == 0 && first + 1 < argc)
            timeout = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--maps") == 0 && first + 1 < argc)
            mapsFile = argv[++first];
    }
    if (first + 1 >= argc) {
        std::fprintf(
            stderr,
            "usage: %s [--settle MS] [--timeout MS] [--maps FILE] -- PROGRAM [ARGUMENT...]\n",
            argv[0]);
        return 2;
    }

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11time: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "x11time: the X server has no DAMAGE extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first + 1], argv + first + 1);
        std::perror("x11time: exec");
        _exit(127);
    }

    Window mapped = None;
    double mapMs = -1;
    double paintMs = -1;
    double cpuMs = -1;
    while (paintMs < 0 && millisecondsSince(start) < timeout) {
        if (!waitForEvents(display, 50))
            continue;
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
            !event.xcreatewindow.override_redirect) {
            // Watch every new top-level window before it can be drawn on.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == MapNotify && event.xmap.event == root && mapped == None &&
                   !event.xmap.override_redirect) {
            mapped = event.xmap.window;
            mapMs = millisecondsSince(start);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (damage.drawable == mapped && mapMs >= 0) {
                paintMs = millisecondsSince(start);
                cpuMs = processorMilliseconds(pid);
            }
            XDamageSubtract(display, damage.damage, None, None);
        }
    }
    if (paintMs < 0) {
        std::fprintf(stderr, "x11time: no window was painted in %d ms\n", timeout);
        endProgram(pid);
        return 1;
    }

    // Let start-up finish (late allocations, idle work) before reading the peak.
    const Clock::time_point painted = Clock::now();
    while (millisecondsSince(painted) < settle)
        if (waitForEvents(display, 20)) {
            XEvent event;
            XNextEvent(display, &event);
        }
    const long peak = peakResidentKilobytes(pid);
    if (mapsFile)
        appendMappedFiles(pid, mapsFile);
    endProgram(pid);
    std::printf("map_ms=%.1f paint_ms=%.1f cpu_ms=%.2f peak_kb=%ld\n", mapMs, paintMs, cpuMs, peak);
    XCloseDisplay(display);
    return 0;
}

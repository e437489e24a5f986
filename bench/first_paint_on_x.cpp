// SPDX-License-Identifier: MIT
// Times any X program's start-up to its first paint as the X server sees it, without changing
// the program, so that programs which cannot report their own first paint compare fairly:
//
//   first_paint_on_x [--timeout SECONDS] COMMAND [ARGUMENT...]
//
// Starts COMMAND and watches the server for the first moment a top-level window of the screen
// holds a picture of more than one colour (a server's background fill or a cleared window is
// not yet a paint; menus and splash screens, which bypass the window manager, do not count). It
// then reads the process's peak resident memory, ends it (SIGTERM, then SIGKILL) and prints
//
//   first-paint-ms 71.4
//   peak-rss-kib 35120
//
// It exits 1 when the program ends, or the time runs out, before a paint; 2 for a wrong call or
// no display. The command should be the only client that draws on the display; it keeps its
// process id through exec, so a wrapper such as taskset may lead it.
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kUsageError = 2;
constexpr std::chrono::seconds kDefaultTimeout{60};
// How long an ended program may take to leave before it is killed.
constexpr std::chrono::seconds kEndGrace{10};
// How often the child's end is looked for while the server is quiet.
constexpr int kPollMs = 5;

struct Call {
    std::chrono::milliseconds timeout = kDefaultTimeout;
    char** command = nullptr;
};

std::optional<Call> readCall(int argc, char** argv) {
    Call call;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        char* end = nullptr;
        const double seconds = std::strtod(argv[2], &end);
        if (*end != '\0' || !(seconds > 0)) {
            return std::nullopt;
        }
        call.timeout = std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
        first = 3;
    }
    if (first >= argc) {
        return std::nullopt;
    }
    call.command = argv + first;
    return call;
}

// A window that vanishes between its damage and the reading of its picture is no error here.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

// True when any pixel of image differs from its first one; for the usual 32-bit pixels the
// words are compared directly, as the check must be quick beside the paints it watches for.
bool holdsMoreThanOneColour(XImage& image) {
    if (image.bits_per_pixel == 32) {
        const std::uint32_t colour =
            static_cast<std::uint32_t>(image.red_mask | image.green_mask | image.blue_mask);
        std::uint32_t first = 0;
        std::memcpy(&first, image.data, sizeof first);
        for (int y = 0; y < image.height; ++y) {
            const char* row = image.data + static_cast<std::ptrdiff_t>(y) * image.bytes_per_line;
            for (int x = 0; x < image.width; ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
                if (((pixel ^ first) & colour) != 0) {
                    return true;
                }
            }
        }
        return false;
    }
    const unsigned long first = XGetPixel(&image, 0, 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (XGetPixel(&image, x, y) != first) {
                return true;
            }
        }
    }
    return false;
}

// True when the window is on screen and its picture holds more than one colour.
bool holdsAPicture(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        attributes.map_state != IsViewable) {
        return false;
    }
    // XDestroyImage is a macro, so it cannot be handed over itself.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap),
        destroy);
    return image && holdsMoreThanOneColour(*image);
}

std::optional<long> peakResidentKib(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string word;
    while (status >> word) {
        if (word == "VmHWM:") {
            long kib = 0;
            if (status >> kib) {
                return kib;
            }
        }
    }
    return std::nullopt;
}

// Asks the program to end as a desktop's logout would, then makes sure it has.
void endProgram(pid_t process) {
    ::kill(process, SIGTERM);
    const Clock::time_point deadline = Clock::now() + kEndGrace;
    while (::waitpid(process, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            ::kill(process, SIGKILL);
            ::waitpid(process, nullptr, 0);
            return;
        }
        ::usleep(kPollMs * 1000);
    }
}

pid_t startCommand(char** command) {
    const pid_t process = ::fork();
    if (process == 0) {
        ::execvp(command[0], command);
        std::fprintf(stderr, "first_paint_on_x: cannot run %s: %s\n", command[0],
                     std::strerror(errno));
        ::_exit(127);
    }
    return process;
}

class PaintWatch {
public:
    PaintWatch(Display* display, int damageEvent) : display_(display), damageEvent_(damageEvent) {
        // Every window mapped on the screen is told, and all drawing on it too.
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        damage_ = XDamageCreate(display_, DefaultRootWindow(display_), XDamageReportNonEmpty);
        XSync(display_, False);
    }

    // Handles the events that have come; the time of the drawing that first left a mapped
    // window holding a picture, read as its news came, before the pictures were looked at.
    std::optional<Clock::time_point> painted() {
        std::optional<Clock::time_point> drawn;
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped_.insert(event.xmap.window);
            } else if (event.type == UnmapNotify || event.type == DestroyNotify) {
                mapped_.erase(event.type == UnmapNotify ? event.xunmap.window
                                                        : event.xdestroywindow.window);
            } else if (event.type == damageEvent_ + XDamageNotify && !drawn) {
                drawn = Clock::now();
            }
        }
        if (!drawn) {
            return std::nullopt;
        }
        // Re-armed before the pictures are read, so no drawing after them goes unreported.
        XDamageSubtract(display_, damage_, None, None);
        for (const Window window : mapped_) {
            if (holdsAPicture(display_, window)) {
                return drawn;
            }
        }
        return std::nullopt;
    }

private:
    Display* display_;
    int damageEvent_;
    Damage damage_ = 0;
    std::set<Window> mapped_;
};

// Waits for the program's first paint; the time from start, or nothing when it ended first or
// the time ran out.
std::optional<Clock::duration> waitForFirstPaint(Display* display, PaintWatch& watch, pid_t process,
                                                 Clock::time_point started,
                                                 std::chrono::milliseconds timeout) {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() - started < timeout) {
        if (const auto painted = watch.painted()) {
            return *painted - started;
        }
        if (::waitpid(process, nullptr, WNOHANG) == process) {
            std::fprintf(stderr, "first_paint_on_x: the program ended before its first paint\n");
            return std::nullopt;
        }
        ::poll(&connection, 1, kPollMs);
    }
    std::fprintf(stderr, "first_paint_on_x: no window was painted in %lld ms\n",
                 static_cast<long long>(timeout.count()));
    endProgram(process);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Call> call = readCall(argc, argv);
    if (!call) {
        std::fputs("usage: first_paint_on_x [--timeout SECONDS] COMMAND [ARGUMENT...]\n", stderr);
        return kUsageError;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("first_paint_on_x: no X display with the DAMAGE extension\n", stderr);
        return kUsageError;
    }
    XSetErrorHandler(ignoreXError);
    PaintWatch watch(display, damageEvent);
    // The clock starts just before the program does, as the other start-up figures' does.
    const Clock::time_point started = Clock::now();
    const pid_t process = startCommand(call->command);
    if (process < 0) {
        std::perror("first_paint_on_x: fork");
        return EXIT_FAILURE;
    }
    const auto firstPaint = waitForFirstPaint(display, watch, process, started, call->timeout);
    if (!firstPaint) {
        return EXIT_FAILURE;
    }
    const std::optional<long> peak = peakResidentKib(process);
    endProgram(process);
    std::printf("first-paint-ms %.1f\n",
                std::chrono::duration<double, std::milli>(*firstPaint).count());
    if (peak) {
        std::printf("peak-rss-kib %ld\n", *peak);
    }
    XCloseDisplay(display);
    return peak ? EXIT_SUCCESS : EXIT_FAILURE;
}

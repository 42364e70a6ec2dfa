// SPDX-License-Identifier: MIT
// Times programs from their start until their window is on the X display, mapped and drawn whole,
// taking turns between them; prints the median of each, of the moment it says its first paint is
// done, of its peak resident memory and of the processor time it used (until it was closed), with
// the ratios to the first program.
// Usage: screen_startup_bench [--through runner] runs program...
// Each program prints a line once it has painted its window, and stays open until the bench has
// seen the window on the display and closes it. With a runner (Wine's loader), each program is
// started as `runner program`.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScreenWatch.h"
#include "StartupRuns.h"

namespace {

constexpr int kPatienceMs = 20'000;

struct Start {
    double painted = -1;   // until it said its first paint is done
    double onScreen = -1;  // until its window was on the display
    startup::Ended ended;
};

Start StartAndWatch(ScreenWatch& screen, const char* runner, const char* program) {
    Start start;
    const startup::Started started = startup::StartProgram(runner, program);
    bool outputOpen = started.pid >= 0;
    xcb_window_t window = XCB_NONE;
    while (outputOpen && (window == XCB_NONE || start.painted < 0)) {
        screen.takeNews();
        if (window == XCB_NONE) {
            window = screen.drawnWindowOf(started.pid);
            if (window != XCB_NONE) {
                start.onScreen = startup::SecondsSince(started.began);
                continue;
            }
        }
        pollfd waitFor[] = {{started.output, POLLIN, 0}, {screen.descriptor(), POLLIN, 0}};
        if (::poll(waitFor, 2, kPatienceMs) == 0) {
            break;
        }
        if (waitFor[0].revents != 0) {
            char byte = 0;
            outputOpen = ::read(started.output, &byte, 1) == 1;
            if (outputOpen && start.painted < 0) {
                start.painted = startup::SecondsSince(started.began);
            }
        }
    }
    if (window != XCB_NONE) {
        screen.askToClose(window);
    } else if (started.pid >= 0) {
        ::kill(started.pid, SIGKILL);
    }
    start.ended = startup::WaitForEnd(started);
    return start;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = startup::ReadArguments(argc, argv);
    if (!arguments) {
        return 2;
    }
    const auto& [runner, runs, programs] = *arguments;
    try {
        ScreenWatch screen;
        startup::Column painted("painted ms", 1e3, false, programs.size());
        startup::Column onScreen("on screen ms", 1e3, true, programs.size());
        startup::Column peaks("peak MiB", 1, true, programs.size());
        startup::Column processor("CPU ms", 1e3, false, programs.size());
        for (const std::string& program : programs) {
            StartAndWatch(screen, runner, program.c_str());  // warms the disk cache
        }
        for (int run = 0; run < runs; ++run) {
            for (std::size_t program = 0; program < programs.size(); ++program) {
                const Start start = StartAndWatch(screen, runner, programs[program].c_str());
                if (start.onScreen < 0 || start.painted < 0) {
                    std::fprintf(stderr, "%s: no window painted and on the display\n",
                                 programs[program].c_str());
                    return 1;
                }
                painted.values[program].push_back(start.painted);
                onScreen.values[program].push_back(start.onScreen);
                peaks.values[program].push_back(start.ended.peakMiB);
                processor.values[program].push_back(start.ended.cpuSeconds);
            }
        }
        startup::PrintTable(programs, {painted, onScreen, peaks, processor});
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

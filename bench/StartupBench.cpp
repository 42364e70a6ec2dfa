// SPDX-License-Identifier: MIT
// Times programs from their start until their window is first painted, taking turns between
// them, and prints the median of each and of its peak resident memory, and the ratios to the first.
// Usage: startup_bench [--through runner] runs program...
// Each program prints a line when its window is shown. With a runner (Wine's loader, say), each
// program is started as `runner program`; the runner must become the program (exec), as Wine does,
// so that the memory is the program's.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double seconds = -1;  // until the program reports its window shown; -1 if it never did
    double peakMiB = 0;   // the most resident memory it held, up to its end
};

// Starts the program, through the runner if there is one, and waits for its end.
Start StartAndWait(const char* runner, const char* program) {
    Start start;
    int output[2];
    if (::pipe(output) != 0) {
        return start;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char* direct[] = {const_cast<char*>(program), nullptr};
    char* through[] = {const_cast<char*>(runner), const_cast<char*>(program), nullptr};
    char** arguments = runner != nullptr ? through : direct;
    const auto began = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    char byte = 0;
    if (spawned == 0 && ::read(output[0], &byte, 1) == 1) {
        start.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    ::close(output[0]);
    int status = 0;
    rusage usage{};
    if (spawned == 0 && ::wait4(child, &status, 0, &usage) == child) {
        start.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;  // reported in KiB
    }
    return start;
}

double Median(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const char* runner = nullptr;
    if (argc > 2 && std::string(argv[1]) == "--through") {
        runner = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, "Usage: %s [--through runner] runs program...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const auto programs = static_cast<std::size_t>(argc - 2);
    std::vector<std::vector<double>> times(programs);
    std::vector<std::vector<double>> peaks(programs);
    for (std::size_t program = 0; program < programs; ++program) {
        StartAndWait(runner, argv[2 + program]);  // warms the disk cache
    }
    for (int run = 0; run < runs; ++run) {
        for (std::size_t program = 0; program < programs; ++program) {
            const Start start = StartAndWait(runner, argv[2 + program]);
            if (start.seconds < 0) {
                std::fprintf(stderr, "%s did not report its window shown\n", argv[2 + program]);
                return 1;
            }
            times[program].push_back(start.seconds);
            peaks[program].push_back(start.peakMiB);
        }
    }
    std::printf("%-24s %10s %8s %10s %8s\n", "program", "median ms", "ratio", "peak MiB", "ratio");
    double firstTime = 0;
    double firstPeak = 0;
    for (std::size_t program = 0; program < programs; ++program) {
        const double time = Median(times[program]);
        const double peak = Median(peaks[program]);
        firstTime = program == 0 ? time : firstTime;
        firstPeak = program == 0 ? peak : firstPeak;
        const std::string name = argv[2 + program];
        std::printf("%-24s %10.1f %8.2f %10.1f %8.2f\n", name.substr(name.rfind('/') + 1).c_str(),
                    time * 1e3, time / firstTime, peak, peak / firstPeak);
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// Times programs from their start until their window is first painted, taking turns between
// them, and prints the median of each and the ratio to the first.
// Usage: startup_bench runs program...   (each program prints a line when its window is shown)
#include <spawn.h>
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

// Starts the program and returns the seconds until it reports its window shown, or -1.
double SecondsUntilShown(const char* program) {
    int output[2];
    if (::pipe(output) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char* arguments[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    double seconds = -1;
    char byte = 0;
    if (spawned == 0 && ::read(output[0], &byte, 1) == 1) {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ::close(output[0]);
    int status = 0;
    if (spawned == 0) {
        ::waitpid(child, &status, 0);
    }
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Usage: %s runs program...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const auto programs = static_cast<std::size_t>(argc - 2);
    std::vector<std::vector<double>> times(programs);
    for (std::size_t program = 0; program < programs; ++program) {
        SecondsUntilShown(argv[2 + program]);  // warms the disk cache
    }
    for (int run = 0; run < runs; ++run) {
        for (std::size_t program = 0; program < programs; ++program) {
            const double seconds = SecondsUntilShown(argv[2 + program]);
            if (seconds < 0) {
                std::fprintf(stderr, "%s did not report its window shown\n", argv[2 + program]);
                return 1;
            }
            times[program].push_back(seconds);
        }
    }
    std::printf("%-24s %10s %8s\n", "program", "median ms", "ratio");
    double first = 0;
    for (std::size_t program = 0; program < programs; ++program) {
        auto& values = times[program];
        std::ranges::sort(values);
        const double median = values[values.size() / 2];
        first = program == 0 ? median : first;
        const std::string name = argv[2 + program];
        std::printf("%-24s %10.1f %8.2f\n", name.substr(name.rfind('/') + 1).c_str(), median * 1e3,
                    median / first);
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// What the start-up benchmarks share: starting a program with its output on a pipe, its peak
// memory when it has ended, medians, and the table they print.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace startup {

using Clock = std::chrono::steady_clock;

/// What a start-up benchmark is asked: `[--through runner] runs program...`.
struct Arguments {
    const char* runner = nullptr;
    int runs = 0;
    std::vector<std::string> programs;
};

/// Reads the command line; says how to use it and gives nothing where it does not fit.
inline std::optional<Arguments> ReadArguments(int argc, char** argv) {
    Arguments arguments;
    const char* const name = argv[0];
    if (argc > 2 && std::string(argv[1]) == "--through") {
        arguments.runner = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, "Usage: %s [--through runner] runs program...\n", name);
        return std::nullopt;
    }
    arguments.runs = std::atoi(argv[1]);
    arguments.programs.assign(argv + 2, argv + argc);
    return arguments;
}

struct Started {
    pid_t pid = -1;   // -1 if it could not be started
    int output = -1;  // the read end of its standard output
    Clock::time_point began;
};

/// Starts the program, through the runner if there is one, with its standard output on a pipe
/// and its complaints (Wine's above all) nowhere. The runner must become the program (exec), as
/// Wine's loader does, so that the process, and its memory, are the program's.
inline Started StartProgram(const char* runner, const char* program) {
    Started started;
    int output[2];
    if (::pipe(output) != 0) {
        return started;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* direct[] = {const_cast<char*>(program), nullptr};
    char* through[] = {const_cast<char*>(runner), const_cast<char*>(program), nullptr};
    char** arguments = runner != nullptr ? through : direct;
    started.began = Clock::now();
    if (::posix_spawn(&started.pid, arguments[0], &actions, nullptr, arguments, environ) != 0) {
        started.pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    started.output = output[0];
    return started;
}

struct Ended {
    double peakMiB = 0;     // the most resident memory it held
    double cpuSeconds = 0;  // the processor time it used, its own and the system's for it
};

/// Waits for the program's end and closes its output; all zero where it was never started.
inline Ended WaitForEnd(const Started& started) {
    ::close(started.output);
    int status = 0;
    rusage usage{};
    if (started.pid < 0 || ::wait4(started.pid, &status, 0, &usage) != started.pid) {
        return {};
    }
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return {static_cast<double>(usage.ru_maxrss) / 1024,  // reported in KiB
            seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

inline double SecondsSince(Clock::time_point began) {
    return std::chrono::duration<double>(Clock::now() - began).count();
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// One column of the table: a value per start of each program, printed as the median of each
/// program's, scaled, and with its ratio to the first program's where asked.
struct Column {
    Column(std::string columnTitle, double columnScale, bool withRatio, std::size_t programs)
        : title(std::move(columnTitle)), scale(columnScale), ratio(withRatio), values(programs) {}

    std::string title;
    double scale;
    bool ratio;
    std::vector<std::vector<double>> values;  // per program, per start
};

inline void PrintTable(const std::vector<std::string>& programs,
                       const std::vector<Column>& columns) {
    std::printf("%-24s", "program");
    for (const Column& column : columns) {
        std::printf(" %14s", column.title.c_str());
        if (column.ratio) {
            std::printf(" %6s", "ratio");
        }
    }
    std::printf("\n");
    for (std::size_t program = 0; program < programs.size(); ++program) {
        const std::string& name = programs[program];
        std::printf("%-24s", name.substr(name.rfind('/') + 1).c_str());
        for (const Column& column : columns) {
            const double median = Median(column.values[program]);
            std::printf(" %14.1f", median * column.scale);
            if (column.ratio) {
                std::printf(" %6.2f", median / Median(column.values[0]));
            }
        }
        std::printf("\n");
    }
}

}  // namespace startup

// SPDX-License-Identifier: MIT
// Times programs from their start until their window is first painted, taking turns between
// them, and prints the median of each and of its peak resident memory, and the ratios to the first.
// Usage: startup_bench [--through runner] runs program...
// Each program prints a line when its window is painted, and quits. With a runner (Wine's loader,
// say), each program is started as `runner program`.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "StartupRuns.h"

namespace {

struct Start {
    double seconds = -1;  // until the program reports its window painted; -1 if it never did
    double peakMiB = 0;   // the most resident memory it held, up to its end
};

Start StartAndWait(const char* runner, const char* program) {
    Start start;
    const startup::Started started = startup::StartProgram(runner, program);
    char byte = 0;
    if (started.pid >= 0 && ::read(started.output, &byte, 1) == 1) {
        start.seconds = startup::SecondsSince(started.began);
    }
    start.peakMiB = startup::WaitForEnd(started).peakMiB;
    return start;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = startup::ReadArguments(argc, argv);
    if (!arguments) {
        return 2;
    }
    const auto& [runner, runs, programs] = *arguments;
    startup::Column times("median ms", 1e3, true, programs.size());
    startup::Column peaks("peak MiB", 1, true, programs.size());
    for (const std::string& program : programs) {
        StartAndWait(runner, program.c_str());  // warms the disk cache
    }
    for (int run = 0; run < runs; ++run) {
        for (std::size_t program = 0; program < programs.size(); ++program) {
            const Start start = StartAndWait(runner, programs[program].c_str());
            if (start.seconds < 0) {
                std::fprintf(stderr, "%s did not report its window painted\n",
                             programs[program].c_str());
                return 1;
            }
            times.values[program].push_back(start.seconds);
            peaks.values[program].push_back(start.peakMiB);
        }
    }
    startup::PrintTable(programs, {times, peaks});
    return 0;
}

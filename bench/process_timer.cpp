// Runs two programs alternately, many times, and prints for each the median wall time
// from spawn to exit and the median peak resident memory:
//   process_timer RUNS PROGRAM_A [ARGS...] -- PROGRAM_B [ARGS...]
// prints "A_seconds B_seconds A_peak_kib B_peak_kib".
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "median.h"

// Runs the two commands in pairs and keeps their times and peaks in arrays indexed by program, 0
// for the first and 1 for the second, whatever the order within a pair. RunOnce reports failure
// through a flag, and main stops at the first failed run with status 1, printing no medians.
extern char** environ;

namespace {

struct Outcome {
    double seconds = 0.0;
    long peakKib = 0;
    // Stays false on each early return, so the other two fields count only when this is true.
    bool ok = false;
};

Outcome RunOnce(char** command) {
    Outcome outcome;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, command[0], nullptr, nullptr, command, environ) != 0) return outcome;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return outcome;
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.peakKib = usage.ru_maxrss;
    outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    int split = 0;
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0) split = i;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    // A split below 3 means no separator or no first program, as argv[2] must hold its path.
    if (runs < 1 || split < 3 || split == argc - 1) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM_A [ARGS...] -- PROGRAM_B [ARGS...]\n", argv[0]);
        return 2;
    }
    argv[split] = nullptr;
    char** commands[2] = {argv + 2, argv + split + 1};
    std::vector<double> seconds[2];
    std::vector<long> peaks[2];
    for (int run = 0; run < runs; ++run) {
        for (int k = 0; k < 2; ++k) {
            // Run 0 goes 0, 1 and run 1 goes 1, 0, so a steady drift in the machine's load does
            // not always favour the same program.
            const int which = (run % 2) ? 1 - k : k;  // alternate who goes first
            const Outcome outcome = RunOnce(commands[which]);
            if (!outcome.ok) {
                std::fprintf(stderr, "%s failed\n", commands[which][0]);
                return 1;
            }
            seconds[which].push_back(outcome.seconds);
            peaks[which].push_back(outcome.peakKib);
        }
    }
    // With two runs the median is the larger value of each pair.
    std::printf("%.6f %.6f %ld %ld\n", Median(seconds[0]), Median(seconds[1]), Median(peaks[0]), Median(peaks[1]));
    return 0;
}

// The figures of whole processes, each against its baseline program, added as rows to the
// suite's table:
//   process_figures --rows=FILE startup RUNS PROGRAM [ARGS...] -- BASELINE [ARGS...]
//     wall time from spawn to exit, in alternating rounds of one run each
//   process_figures --rows=FILE memory PROGRAM [ARGS...] -- BASELINE [ARGS...]
//     peak resident memory of one run each
//   process_figures --rows=FILE idle SECONDS PROGRAM [ARGS...] -- BASELINE [ARGS...]
//     CPU used by both, started side by side and settled, over the same seconds
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "figures.h"
#include "rounds.h"
#include "targets.h"

// Picks one of three measurements by the word after --rows=, runs both command lines through it
// and appends the resulting row to the rows file. Start-up and memory wait for each child to exit;
// idle keeps both children alive, samples their tick counters and then ends them. A process that
// cannot be started, run or read raises std::runtime_error, which main prints before exiting with
// 1, so a failed measurement adds no row. A missed target still exits with 0, since it shows only
// in the row's verdict.
extern char** environ;

namespace {

struct Outcome {
    double seconds = 0.0;
    long peakKib = 0;
};

// The command must end in a null pointer, and its first entry must be a path, since posix_spawn
// does not search PATH. The caller has to wait for the returned pid.
pid_t Spawn(char** command, bool quiet) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno. The actions are destroyed
    // before the check so that the throwing path releases them too.
    const int error = posix_spawn(&pid, command[0], &actions, nullptr, command, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(std::string(command[0]) + " could not be started");
    return pid;
}

Outcome RunOnce(char** command) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Spawn(command, false);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage would give the largest peak among
    // all children waited for so far. Death by a signal counts as failure, like a nonzero exit
    // status.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(command[0]) + " failed");
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), usage.ru_maxrss};
}

// User and system time so far, in clock ticks.
long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which may hold spaces, start after its ')'.
    const auto close = text.rfind(')');
    // A process that is gone leaves the text empty, so it ends up here as well.
    if (close == std::string::npos) throw std::runtime_error("no CPU time for process " + std::to_string(pid));
    // Skips the ')' and the space after it. In "42 (a b) S 1" the ')' is at index 7, so reading
    // starts at index 9 with "S", which is field 3 of the file; hence the loop below counts from
    // 3.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

std::string Milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    return text;
}

FigureRow Startup(int runs, char** ours, char** bare) {
    // With one sample a side, a round's fastest is simply that run. The uncounted settling round
    // comes on top, so RUNS of 10 starts each program 11 times.
    const Comparison c = CompareInRounds({runs, 1}, [&] { return RunOnce(ours).seconds; },
                                         [&] { return RunOnce(bare).seconds; });
    FigureRow row = RatioRow("start-up to first swapped frame", c, target::kStartupRatio);
    row.ours = Milliseconds(c.ours);
    row.baseline = Milliseconds(c.bare);
    return row;
}

FigureRow Memory(char** ours, char** bare) {
    const long oursKib = RunOnce(ours).peakKib;
    const long bareKib = RunOnce(bare).peakKib;
    // Taken from the KiB values, because the MiB shown in the row are cut to whole numbers: 2047
    // KiB reads as 1 MiB.
    const double ratio = static_cast<double>(oursKib) / static_cast<double>(bareKib);
    FigureRow row{"peak memory after a minute of use", std::to_string(oursKib / 1024) + " MiB",
                  std::to_string(bareKib / 1024) + " MiB", Ratio(ratio)};
    row.target = AtMost(target::kMemoryRatio);
    row.verdict = ratio <= target::kMemoryRatio ? Verdict::Pass : Verdict::Fail;
    return row;
}

std::string PercentOfACore(long ticks, int seconds) {
    char text[32];
    // Starting from 100.0 keeps the whole calculation in floating point. At 100 ticks a second, 3
    // ticks over 60 seconds give 0.05 %.
    std::snprintf(text, sizeof text, "%.2f %% of a core", 100.0 * ticks / sysconf(_SC_CLK_TCK) / seconds);
    return text;
}

FigureRow Idle(int seconds, char** ours, char** bare) {
    const pid_t pids[2] = {Spawn(ours, true), Spawn(bare, true)};
    auto both = [&] { return CpuTicks(pids[0]) + CpuTicks(pids[1]); };
    // Shown and settled: neither has used any CPU for half a second, or twenty seconds gone.
    for (int i = 0; i < 40; ++i) {
        // The counters never fall while the processes run, so an unchanged sum means that neither
        // one moved.
        const long before = both();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (both() == before) break;
    }
    // Read after settling, so that start-up work stays out of the figure.
    const long start[2] = {CpuTicks(pids[0]), CpuTicks(pids[1])};
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    // Must come before the processes are ended, because their /proc entries vanish once waitpid
    // has collected them.
    const long used[2] = {CpuTicks(pids[0]) - start[0], CpuTicks(pids[1]) - start[1]};
    for (pid_t pid : pids) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    FigureRow row{"idle CPU over " + std::to_string(seconds) + " s", PercentOfACore(used[0], seconds),
                  PercentOfACore(used[1], seconds), kNoTarget};
    char goal[32];
    std::snprintf(goal, sizeof goal, "< %g %%", target::kIdleCpuPercent);
    row.target = goal;
    // The verdict uses the unrounded percentage of our side alone; the baseline's is only shown.
    const double percent = 100.0 * used[0] / sysconf(_SC_CLK_TCK) / seconds;
    row.verdict = percent < target::kIdleCpuPercent ? Verdict::Pass : Verdict::Fail;
    return row;
}

int Usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s --rows=FILE startup RUNS|memory|idle SECONDS PROGRAM [ARGS...] -- BASELINE [ARGS...]\n",
                 self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::strncmp(argv[1], "--rows=", 7) != 0) return Usage(argv[0]);
    const std::string rows = argv[1] + 7;
    const std::string figure = argv[2];
    const bool counted = figure == "startup" || figure == "idle";
    // startup and idle carry a number in argv[3], which moves PROGRAM from 3 to 4.
    const int first = counted ? 4 : 3;
    if (argc <= first || (figure != "memory" && !counted)) return Usage(argv[0]);
    const int count = counted ? std::atoi(argv[3]) : 0;
    int split = 0;
    // The last "--" wins, so PROGRAM's own arguments may contain one but the baseline's may not.
    // Starting one past PROGRAM keeps its command from being empty.
    for (int i = first + 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0) split = i;
    // atoi turns text that is not a number into 0, which is refused here along with a missing
    // separator or baseline.
    if ((counted && count < 1) || split == 0 || split == argc - 1) return Usage(argv[0]);
    // Ends our argument list where the separator stood; the baseline's list ends at argv[argc],
    // which is null already.
    argv[split] = nullptr;
    char** ours = argv + first;
    char** bare = argv + split + 1;
    try {
        const FigureRow row = figure == "startup" ? Startup(count, ours, bare)
                              : figure == "memory" ? Memory(ours, bare)
                                                   : Idle(count, ours, bare);
        return AppendFigure(rows, row) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}

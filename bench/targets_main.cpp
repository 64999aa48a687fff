// Prints the whole-process figures' targets as shell assignments, for run_suite.sh.
#include <cstdio>

#include "targets.h"

int main() {
    std::printf("startup_ratio=%g\nmemory_ratio=%g\nidle_cpu_percent=%g\n", target::kStartupRatio,
                target::kMemoryRatio, target::kIdleCpuPercent);
    return 0;
}

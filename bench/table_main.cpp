// Prints the suite's table from the rows its programs wrote, and whether the run was steady
// enough to be read; exits 1 when a row fails and the run was steady enough to say so:
//   bench_table ROWS_FILE LOAD_AT_START
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "figures.h"

namespace {

std::string LoadAverageNow() {
    std::ifstream in("/proc/loadavg");
    std::string load;
    in >> load;
    return load.empty() ? "unknown" : load;
}

// The figures in quotes, each after a space and all but the first after a comma: ' "a", "b"'.
std::string QuotedList(const std::vector<std::string>& figures) {
    std::string list;
    for (const std::string& figure : figures) list += (list.empty() ? " \"" : ", \"") + figure + '"';
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ROWS_FILE LOAD_AT_START\n", argv[0]);
        return 2;
    }
    const std::vector<FigureRow> rows = ReadFigures(argv[1]);
    std::printf("| figure | ours | baseline | ratio | middle half of the rounds | target | result |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    std::vector<std::string> unsteady, failed;
    for (const FigureRow& r : rows) {
        std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", r.figure.c_str(), r.ours.c_str(), r.baseline.c_str(),
                    r.ratio.c_str(), r.spread.c_str(), r.target.c_str(), VerdictText(r.verdict));
        if (r.steadiness == Steadiness::Unsteady) unsteady.push_back(r.figure);
        if (FailsBeyondDoubt(r)) failed.push_back(r.figure);
    }
    std::printf("\nLoad average %s at the start, %s at the end. ", argv[2], LoadAverageNow().c_str());
    if (unsteady.empty()) {
        std::printf(
            "Steady enough to read: the 95 %% confidence bounds of every judged ratio lie on one side of "
            "its target.\n");
    } else {
        std::printf(
            "Too loaded to read %zu row%s: the 95 %% confidence bounds of the median ratio straddle the "
            "target of%s.\n",
            unsteady.size(), unsteady.size() == 1 ? "" : "s", QuotedList(unsteady).c_str());
    }
    if (failed.empty()) return 0;
    std::printf("Failed, whatever the load:%s.\n", QuotedList(failed).c_str());
    return 1;
}

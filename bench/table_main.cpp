// Prints the suite's table from the rows its programs wrote, and whether the run was steady
// enough to be read:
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ROWS_FILE LOAD_AT_START\n", argv[0]);
        return 2;
    }
    const std::vector<FigureRow> rows = ReadFigures(argv[1]);
    std::printf("| figure | ours | baseline | ratio | middle half of the rounds | target | result |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    std::vector<std::string> unsteady;
    for (const FigureRow& r : rows) {
        std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", r.figure.c_str(), r.ours.c_str(), r.baseline.c_str(),
                    r.ratio.c_str(), r.spread.c_str(), r.target.c_str(), VerdictText(r.verdict));
        if (r.steadiness == Steadiness::Unsteady) unsteady.push_back(r.figure);
    }
    std::printf("\nLoad average %s at the start, %s at the end. ", argv[2], LoadAverageNow().c_str());
    if (unsteady.empty()) {
        std::printf("Steady enough to read: the 95 %% confidence bounds of every judged ratio lie on one side of "
                    "its target.\n");
        return 0;
    }
    std::printf("Too loaded to read %zu row%s: the 95 %% confidence bounds of the median ratio straddle the target of",
                unsteady.size(), unsteady.size() == 1 ? "" : "s");
    for (std::size_t i = 0; i < unsteady.size(); ++i)
        std::printf("%s \"%s\"", i == 0 ? "" : ",", unsteady[i].c_str());
    std::printf(".\n");
    return 0;
}

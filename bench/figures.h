// The rows of the one table the suite prints: each figure measured against its baseline
// in the same run.
#pragma once

#include <string>
#include <vector>

// The target of a figure shown for comparison only; its row has no verdict.
inline constexpr const char* kNoTarget = "-";

struct FigureRow {
    std::string figure;
    std::string ours;
    std::string baseline;
    std::string ratio;
    std::string target;
    bool pass = false;
};

// A benchmark may run more than once; the last row for a figure is the one kept.
void RecordFigure(const FigureRow& row);
const std::vector<FigureRow>& Figures();
// Tab-separated, one row a line, in the order the figures were first recorded.
bool WriteFigures(const std::string& path);

std::string Microseconds(double seconds);
std::string Ratio(double value);
// The target column: "<= 1.05".
std::string AtMost(double value);

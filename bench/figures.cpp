#include "figures.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

std::vector<FigureRow>& Rows() {
    static std::vector<FigureRow> rows;
    return rows;
}

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void RecordFigure(const FigureRow& row) {
    auto& rows = Rows();
    auto same = std::find_if(rows.begin(), rows.end(), [&](const FigureRow& r) { return r.figure == row.figure; });
    if (same != rows.end())
        *same = row;
    else
        rows.push_back(row);
}

const std::vector<FigureRow>& Figures() { return Rows(); }

bool WriteFigures(const std::string& path) {
    std::ofstream out(path, std::ios::app);
    for (const FigureRow& r : Rows())
        out << r.figure << '\t' << r.ours << '\t' << r.baseline << '\t' << r.ratio << '\t' << r.target << '\t'
            << (r.target == kNoTarget ? "-" : r.pass ? "pass" : "FAIL") << '\n';
    return static_cast<bool>(out);
}

std::string Microseconds(double seconds) { return Format("%.1f us", seconds * 1e6); }
std::string Ratio(double value) { return Format("%.3f", value); }
std::string AtMost(double value) { return Format("<= %g", value); }

/*
 * Turns the measured comparisons into rows of text, judges them against their targets and keeps
 * them until they are written out. Benchmarks build a row with ComparedRow or RatioRow and hand it
 * to RecordFigure, which stores it in a list shared by the whole process. WriteFigures appends
 * that list to a file of eight tab-separated columns, and ReadFigures turns such a file back into
 * rows. Writer and reader share the word tables, so both must keep to the same columns and words.
 */
#include "figures.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::vector<FigureRow>& Rows() {
    static std::vector<FigureRow> rows;
    return rows;
}

std::string Format(const char* format, double value) {
    char text[64];
    // Text longer than 63 characters is cut off, not written past the buffer.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The words the table file uses, in the order of each enumeration.
constexpr const char* kVerdictWords[] = {kNoTarget, "pass", "FAIL"};
// The enumerator's value is the index into these words, so reordering an enumeration means
// reordering its table.
constexpr const char* kSteadinessWords[] = {kNoTarget, "steady", "unsteady"};

template <typename Enum, std::size_t N>
const char* WordOf(const char* const (&words)[N], Enum value) {
    return words[static_cast<std::size_t>(value)];
}

// An unknown word reads as the first value: nothing judged.
template <typename Enum, std::size_t N>
Enum ValueOf(const char* const (&words)[N], const std::string& word) {
    for (std::size_t i = 0; i < N; ++i)
        if (word == words[i]) return static_cast<Enum>(i);
    return static_cast<Enum>(0);
}

std::ostream& operator<<(std::ostream& out, const FigureRow& r) {
    return out << r.figure << '\t' << r.ours << '\t' << r.baseline << '\t' << r.ratio << '\t' << r.spread << '\t'
               << r.target << '\t' << VerdictText(r.verdict) << '\t' << WordOf(kSteadinessWords, r.steadiness) << '\n';
}

}  // namespace

FigureRow ComparedRow(const std::string& figure, const Comparison& c) {
    FigureRow row{figure, Microseconds(c.ours), Microseconds(c.bare), Ratio(c.ratio)};
    row.spread = Spread(c);
    return row;
}

FigureRow RatioRow(const std::string& figure, const Comparison& c, double targetRatio) {
    FigureRow row = ComparedRow(figure, c);
    row.target = AtMost(targetRatio);
    row.verdict = c.ratio <= targetRatio ? Verdict::Pass : Verdict::Fail;
    const bool lowerPasses = c.ratioLowerBound <= targetRatio;
    const bool upperPasses = c.ratioUpperBound <= targetRatio;
    // The run is steady when both bounds give the same answer. With a target of 1.05, bounds of
    // 1.01 and 1.08 disagree and the row is unsteady even if its median of 1.03 passes; 1.06 and
    // 1.09 both miss, a steady failure.
    row.steadiness = lowerPasses == upperPasses ? Steadiness::Steady : Steadiness::Unsteady;
    return row;
}

void FailOutright(FigureRow& row) {
    row.verdict = Verdict::Fail;
    row.steadiness = Steadiness::Steady;
}

bool FailsBeyondDoubt(const FigureRow& row) {
    // Only Unsteady softens a failure; a failed row that was never judged for steadiness counts as
    // well.
    return row.verdict == Verdict::Fail && row.steadiness != Steadiness::Unsteady;
}

void RecordFigure(const FigureRow& row) {
    auto& rows = Rows();
    auto same = std::find_if(rows.begin(), rows.end(), [&](const FigureRow& r) { return r.figure == row.figure; });
    if (same != rows.end())
        *same = row;
    else
        rows.push_back(row);
}

bool WriteFigures(const std::string& path) {
    // Rows go behind what the file already holds, so a second run into the same file adds to the
    // table.
    std::ofstream out(path, std::ios::app);
    for (const FigureRow& r : Rows()) out << r;
    return static_cast<bool>(out);
}

bool AppendFigure(const std::string& path, const FigureRow& row) {
    std::ofstream out(path, std::ios::app);
    out << row;
    return static_cast<bool>(out);
}

std::vector<FigureRow> ReadFigures(const std::string& path) {
    std::vector<FigureRow> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream columns(line);
        for (std::string field; std::getline(columns, field, '\t');) fields.push_back(field);
        // Lines without exactly eight columns are skipped silently. A tab inside a figure's name
        // would make nine, and its row would be lost on reading.
        if (fields.size() != 8) continue;
        rows.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5],
                        ValueOf<Verdict>(kVerdictWords, fields[6]), ValueOf<Steadiness>(kSteadinessWords, fields[7])});
    }
    return rows;
}

const char* VerdictText(Verdict verdict) { return WordOf(kVerdictWords, verdict); }

// Takes seconds: 0.0000125 becomes "12.5 us".
std::string Microseconds(double seconds) { return Format("%.1f us", seconds * 1e6); }
std::string Ratio(double value) { return Format("%.3f", value); }
std::string Spread(const Comparison& c) { return Ratio(c.lowerQuartile) + " to " + Ratio(c.upperQuartile); }
// %g drops trailing zeros, so 2.0 is shown as "<= 2".
std::string AtMost(double value) { return Format("<= %g", value); }

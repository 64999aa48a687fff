// The rows of the one table the suite prints: each figure measured against its baseline
// in the same run, with its verdict, made here and nowhere else.
#pragma once

#include <string>
#include <vector>

#include "rounds.h"

// The target of a figure shown for comparison only, or a column that does not apply.
inline constexpr const char* kNoTarget = "-";

enum class Verdict { None, Pass, Fail };

// Whether the run was steady enough for a ratio's verdict: it is when the median ratio's
// 95 % confidence bounds lie on one side of the target, so that the verdict would not change
// with which rounds the machine's load happened to fall on.
enum class Steadiness { NotJudged, Steady, Unsteady };

struct FigureRow {
    std::string figure;
    std::string ours;
    std::string baseline;
    std::string ratio;
    std::string spread = kNoTarget;
    std::string target = kNoTarget;
    Verdict verdict = Verdict::None;
    Steadiness steadiness = Steadiness::NotJudged;
};

// A row that judges the rounds' median ratio against a target: at most the target passes.
// The ours and baseline columns show the medians in microseconds.
FigureRow RatioRow(const std::string& figure, const Comparison& comparison, double targetRatio);
// A row shown beside another for comparison: figures, ratio and spread, no verdict.
FigureRow ComparedRow(const std::string& figure, const Comparison& comparison);
// Fails a row on a ground that no load explains (pictures that differ, an absolute limit
// passed): its verdict then stands whatever the bounds of its ratio say.
void FailOutright(FigureRow& row);
// Whether the run shows the row failing: it fails, and the run was not too loaded to tell.
bool FailsBeyondDoubt(const FigureRow& row);

// A benchmark may run more than once; the last row for a figure is the one kept.
void RecordFigure(const FigureRow& row);
// Appends the recorded rows to a table file, tab-separated, one a line, in the order the
// figures were first recorded.
bool WriteFigures(const std::string& path);
bool AppendFigure(const std::string& path, const FigureRow& row);
std::vector<FigureRow> ReadFigures(const std::string& path);

const char* VerdictText(Verdict verdict);
std::string Microseconds(double seconds);
std::string Ratio(double value);
// The quartiles of the rounds' ratios: "0.98 to 1.02".
std::string Spread(const Comparison& comparison);
// The target column: "<= 1.05".
std::string AtMost(double value);

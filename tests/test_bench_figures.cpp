// The bench's statistics and verdicts alone, with no display: they decide whether a run of
// scripts/bench passes, so a slip here would pass a slow program or fail a fast one.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "figures.h"
#include "median.h"
#include "rounds.h"

namespace {

TEST(BenchStatistics, QuantilesPickTheValueAtTheirFractionOfTheSortedValues) {
    struct Case {
        std::vector<int> values;
        double fraction;
        int expected;
    };
    const Case cases[] = {
        {{4, 1, 3, 2}, 0.5, 3},  // of an even count, the upper of the two middle values
        {{5, 1, 3}, 0.5, 3},
        {{4, 1, 3, 2}, 0.25, 2},
        {{4, 1, 3, 2}, 0.75, 4},
        {{4, 1, 3, 2}, 0.0, 1},
        {{4, 1, 3, 2}, 1.0, 4},
        {{4, 1, 3, 2}, -0.3, 1},  // a bound's fraction outside 0..1 stays on the values
        {{4, 1, 3, 2}, 1.4, 4},
        {{7}, 0.5, 7},
        {{}, 0.5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Quantile(c.values, c.fraction), c.expected) << "at " << c.fraction;
}

TEST(BenchStatistics, TheMediansBoundsLieAboutASquareRootOfTheCountEitherSideOfTheMiddle) {
    std::vector<int> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);
    // Ranks 100 * (0.5 -+ 0.098): 40.2 and 59.8, the 41st and the 60th value.
    EXPECT_EQ(MedianBounds(hundred), std::make_pair(41, 60));
    EXPECT_EQ(MedianBounds(std::vector<int>{9}), std::make_pair(9, 9));
    EXPECT_EQ(MedianBounds(std::vector<int>{}), std::make_pair(0, 0));
}

TEST(BenchStatistics, RoundsAlternateWhichSideGoesFirstAndKeepEachSidesFastest) {
    std::string order;
    int oursCalls = 0;
    // Our side's samples alternate 3, 2, 3, 2, ...: the fastest of each round of two is 2.
    const auto ours = [&] {
        order += 'o';
        return ++oursCalls % 2 ? 3.0 : 2.0;
    };
    const auto bare = [&] {
        order += 'b';
        return 1.0;
    };
    const Comparison c = CompareInRounds({3, 2}, ours, bare);
    // The settling round, then rounds that start with the side that ended the last.
    EXPECT_EQ(order, "oobbbboooobbbboo");
    EXPECT_DOUBLE_EQ(c.ours, 2.0);
    EXPECT_DOUBLE_EQ(c.bare, 1.0);
    EXPECT_DOUBLE_EQ(c.ratio, 2.0);
}

TEST(BenchVerdicts, ARowFailsTheRunOnlyWhenItsBoundsLieWhollyOnTheFailingSide) {
    struct Case {
        const char* name;
        double ratio, lowerBound, upperBound;
        Verdict verdict;
        Steadiness steadiness;
        bool failsTheRun;
    };
    const Case cases[] = {
        {"passes, bounds below", 1.02, 0.99, 1.04, Verdict::Pass, Steadiness::Steady, false},
        {"passes at the target itself", 1.05, 1.05, 1.05, Verdict::Pass, Steadiness::Steady, false},
        {"passes, bounds straddle", 1.02, 1.00, 1.08, Verdict::Pass, Steadiness::Unsteady, false},
        {"fails, bounds straddle", 1.07, 1.03, 1.10, Verdict::Fail, Steadiness::Unsteady, false},
        {"fails, bounds above", 1.10, 1.06, 1.12, Verdict::Fail, Steadiness::Steady, true},
    };
    for (const Case& c : cases) {
        Comparison comparison;
        comparison.ratio = c.ratio;
        comparison.ratioLowerBound = c.lowerBound;
        comparison.ratioUpperBound = c.upperBound;
        const FigureRow row = RatioRow(c.name, comparison, 1.05);
        EXPECT_EQ(row.verdict, c.verdict) << c.name;
        EXPECT_EQ(row.steadiness, c.steadiness) << c.name;
        EXPECT_EQ(FailsBeyondDoubt(row), c.failsTheRun) << c.name;
    }
    EXPECT_FALSE(FailsBeyondDoubt(ComparedRow("for comparison", Comparison{})));
}

TEST(BenchVerdicts, AnOutrightFailureFailsTheRunWhateverTheBounds) {
    Comparison straddling;
    straddling.ratio = 1.02;
    straddling.ratioLowerBound = 1.00;
    straddling.ratioUpperBound = 1.08;
    FigureRow row = RatioRow("pictures differ", straddling, 1.05);
    FailOutright(row);
    EXPECT_TRUE(FailsBeyondDoubt(row));
}

// The table is printed, and the run judged, from the rows read back from the programs' file.
TEST(BenchVerdicts, VerdictsSurviveTheRowsFile) {
    const std::string path = testing::TempDir() + "bench_rows.tsv";
    std::remove(path.c_str());
    Comparison failing;
    failing.ratio = failing.ratioLowerBound = failing.ratioUpperBound = 2.0;
    FigureRow outright = ComparedRow("no target", Comparison{});
    FailOutright(outright);
    const FigureRow written[] = {RatioRow("steady failure", failing, 1.05), outright, ComparedRow("plain", failing)};
    for (const FigureRow& row : written) ASSERT_TRUE(AppendFigure(path, row));
    const std::vector<FigureRow> read = ReadFigures(path);
    ASSERT_EQ(read.size(), std::size(written));
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].figure, written[i].figure);
        EXPECT_EQ(read[i].verdict, written[i].verdict) << written[i].figure;
        EXPECT_EQ(read[i].steadiness, written[i].steadiness) << written[i].figure;
        EXPECT_EQ(FailsBeyondDoubt(read[i]), FailsBeyondDoubt(written[i])) << written[i].figure;
    }
    std::remove(path.c_str());
}

}  // namespace

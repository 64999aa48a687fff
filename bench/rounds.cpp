#include "rounds.h"

#include <algorithm>
#include <vector>

#include "median.h"

namespace {

// The fastest of a side's samples in one round.
double Fastest(int count, const std::function<double()>& side) {
    double fastest = side();
    for (int i = 1; i < count; ++i) fastest = std::min(fastest, side());
    return fastest;
}

}  // namespace

Comparison CompareInRounds(RoundPlan plan, const std::function<double()>& ours, const std::function<double()>& bare) {
    Fastest(plan.samplesPerSide, ours);
    Fastest(plan.samplesPerSide, bare);
    std::vector<double> oursFastest, bareFastest, ratios;
    for (int round = 0; round < plan.rounds; ++round) {
        // The settling round ended with the baseline, so the first counted round starts with it.
        const bool bareFirst = round % 2 == 0;
        double b = bareFirst ? Fastest(plan.samplesPerSide, bare) : 0.0;
        const double o = Fastest(plan.samplesPerSide, ours);
        if (!bareFirst) b = Fastest(plan.samplesPerSide, bare);
        oursFastest.push_back(o);
        bareFastest.push_back(b);
        ratios.push_back(o / b);
    }
    const auto [lowerBound, upperBound] = MedianBounds(ratios);
    return {Median(oursFastest), Median(bareFastest), Median(ratios), Quantile(ratios, 0.25), Quantile(ratios, 0.75),
            lowerBound, upperBound};
}

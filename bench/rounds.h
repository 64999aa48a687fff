// Our side and its baseline timed in short alternating rounds. Each round times a few
// samples of one side, then as many of the other, and the next round starts with the side
// that ended this one (ours, bare; bare, ours; ours, bare; ...). A load that comes and goes
// then falls on both sides alike. Each round keeps the fastest sample of each side, the one
// the machine's other work left alone, and their ratio compares samples taken moments apart;
// the median of the rounds' ratios is the figure, their quartiles its spread.
#pragma once

#include <functional>

struct RoundPlan {
    int rounds;
    int samplesPerSide;
};

struct Comparison {
    double ours = 0.0;  // the median of our rounds' fastest samples, in seconds
    double bare = 0.0;  // and of the baseline's
    double ratio = 0.0;  // the median of the rounds' ratios, ours over the baseline
    double lowerQuartile = 0.0;  // of the rounds' ratios
    double upperQuartile = 0.0;
    double ratioLowerBound = 0.0;  // between these the median ratio lies at about 95 % confidence
    double ratioUpperBound = 0.0;
};

// Each side does one sample and returns the seconds it timed; what it does around its timed
// part (making its context current, say) is its own. One round before the plan's settles
// the caches and is not counted.
Comparison CompareInRounds(RoundPlan plan, const std::function<double()>& ours, const std::function<double()>& bare);

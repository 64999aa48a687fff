// Every target of the suite's table, in one place: the in-process figures check against
// these, and run_suite.sh reads the whole-process ones from bench_targets.
#pragma once

namespace target {

inline constexpr double kPaintRatio = 1.05;
inline constexpr double kHoverRatio = 1.3;  // against a bare pick that binds and releases too
inline constexpr double kHoverSeconds = 50e-6;
inline constexpr double kDragSeconds = 20e-6;
inline constexpr double kGrowthSlope = 1.1;
inline constexpr double kStartupRatio = 1.2;
inline constexpr double kMemoryRatio = 1.15;
inline constexpr double kIdleCpuPercent = 1.0;

}  // namespace target

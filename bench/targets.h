// Every target of the suite's table, in one place: korva_bench and process_figures judge
// their rows against these.
#pragma once

namespace target {

inline constexpr double kPaintRatio = 1.05;
inline constexpr double kHoverRatio = 1.15;  // against a bare pick that binds and releases too
inline constexpr double kHoverSeconds = 50e-6;
inline constexpr double kDragSeconds = 20e-6;
inline constexpr double kGrowthSlope = 1.1;
inline constexpr double kStartupRatio = 1.2;
inline constexpr double kMemoryRatio = 1.15;
inline constexpr double kIdleCpuPercent = 1.0;

}  // namespace target

// The suite's one median, its quartiles and its confidence bounds: of an even count the
// median is the upper of the two middle values; a quartile is the value a quarter of the
// way up the sorted values.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

// The value at the given fraction of the way up the sorted values (0.5 is the median).
template <typename T>
T Quantile(std::vector<T> values, double fraction) {
    if (values.empty()) return T{};
    const double rank = std::max(0.0, fraction * static_cast<double>(values.size()));
    const auto index = std::min(values.size() - 1, static_cast<std::size_t>(rank));
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(index);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

template <typename T>
T Median(std::vector<T> values) {
    return Quantile(std::move(values), 0.5);
}

// The values between which the median lies at about 95 % confidence, whatever the values'
// distribution: those 0.98 square roots of the count either side of the middle rank.
template <typename T>
std::pair<T, T> MedianBounds(const std::vector<T>& values) {
    const double halfWidth = values.empty() ? 0.0 : 0.98 / std::sqrt(static_cast<double>(values.size()));
    return {Quantile(values, 0.5 - halfWidth), Quantile(values, 0.5 + halfWidth)};
}

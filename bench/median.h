// The suite's one median: of an even count, the upper of the two middle values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

template <typename T>
T Median(std::vector<T> values) {
    if (values.empty()) return T{};
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

#include "framework/text/ddxnumbers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "framework/text/cnumbers.h"

namespace fw {
namespace {

// A double beyond float's range has no float value; it becomes the infinity of its sign.
float NarrowToFloat(double value) {
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return value > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(value);
}

}  // namespace

std::string FormatDialogFloat(float value) {
    const CNumericLocale numbers;
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", FLT_DIG, static_cast<double>(value));
    return text;
}

bool ScanDialogFloat(const char* text, float& value) {
    const CNumericLocale numbers;
    double scanned = 0.0;
    if (std::sscanf(text, "%lf", &scanned) != 1) return false;
    value = NarrowToFloat(scanned);
    return true;
}

bool IntegerPartInRange(float value, UINT minVal, UINT maxVal) {
    constexpr float kNoInt32Beyond = 2147483648.0f;  // 2^31
    if (!(std::fabs(value) < kNoInt32Beyond)) return false;  // NaN fails here too
    const auto asUnsigned = static_cast<UINT>(static_cast<std::int32_t>(value));
    return minVal <= asUnsigned && asUnsigned <= maxVal;
}

}  // namespace fw

#include "framework/text/ddxnumbers.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "framework/text/cnumbers.h"

namespace fw {
namespace {

// A double beyond float's range has no float value; it becomes the infinity of its sign.
float NarrowToFloat(double value) {
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return value > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(value);
}

// The text with its decimal separator, a comma or the desktop's own between the digits of
// the number's whole part and its fraction, made a point: desktops in comma locales type
// "0,5" for a half, and reading it as 0 would silently change the user's value. Only the
// number's own separator changes, so "1,5,7" is still 1.5 and "0.5,7" still 0.5.
std::string WithDecimalPoint(const char* text, std::string_view decimalSeparator) {
    std::string number(text);
    std::size_t at = number.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos) return number;
    if (number[at] == '+' || number[at] == '-') ++at;
    const auto isDigit = [&](std::size_t i) { return i < number.size() && number[i] >= '0' && number[i] <= '9'; };
    const std::size_t wholeStart = at;
    while (isDigit(at)) ++at;
    if (at == wholeStart) return number;
    const std::string_view rest = std::string_view(number).substr(at);
    for (const std::string_view separator : {std::string_view(","), decimalSeparator}) {
        if (!separator.empty() && rest.starts_with(separator) && isDigit(at + separator.size())) {
            number.replace(at, separator.size(), ".");
            break;
        }
    }
    return number;
}

// A comma desktop reads its own comma; every other keeps the point (see the header).
std::string WithSeparator(std::string written, std::string_view decimalSeparator) {
    if (decimalSeparator == ",") std::replace(written.begin(), written.end(), '.', ',');
    return written;
}

}  // namespace

std::string FormatDialogFloat(float value, std::string_view decimalSeparator) {
    const CNumericLocale numbers;
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", FLT_DIG, static_cast<double>(value));
    return WithSeparator(text, decimalSeparator);
}

std::string FormatDialogDouble(double value, std::string_view decimalSeparator) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return WithSeparator(std::string(text, written.ptr), decimalSeparator);
}

std::string FormatBound(double value) {
    const CNumericLocale numbers;
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", DBL_DIG, value);
    return text;
}

bool ScanDialogDouble(const char* text, std::string_view decimalSeparator, double& value) {
    const CNumericLocale numbers;
    return std::sscanf(WithDecimalPoint(text, decimalSeparator).c_str(), "%lf", &value) == 1;
}

bool ScanDialogFloat(const char* text, std::string_view decimalSeparator, float& value) {
    double scanned = 0.0;
    if (!ScanDialogDouble(text, decimalSeparator, scanned)) return false;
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

// Any text typed into a dialog's number box under any decimal separator: scanning it,
// checking the range, and the number written back into the box when the dialog opens again.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/text/ddxnumbers.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

// The range rule spelled out in doubles: the integer part as a 32-bit integer, seen as
// unsigned.
bool ExpectedInRange(float value, UINT minVal, UINT maxVal) {
    const double whole = std::trunc(static_cast<double>(value));
    if (!(std::fabs(whole) < 2147483648.0)) return false;
    const double asUnsigned = whole < 0 ? whole + 4294967296.0 : whole;
    return minVal <= asUnsigned && asUnsigned <= maxVal;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The last eight bytes, when there are enough, choose the range.
    UINT minVal = 0, maxVal = 1;
    if (size >= 2 * sizeof(UINT) + 1) {
        size -= 2 * sizeof(UINT);
        std::memcpy(&minVal, data + size, sizeof(UINT));
        std::memcpy(&maxVal, data + size + sizeof(UINT), sizeof(UINT));
    }
    // The box's text stops at a NUL, as a box's text does; what follows it is the desktop's
    // decimal separator, which a locale never spells with what a number is made of.
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = std::min(input.find('\0'), input.size());
    const std::string text = input.substr(0, end);
    std::string separator = end < input.size() ? input.substr(end + 1) : ".";
    const auto partOfANumber = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-'; };
    if (std::any_of(separator.begin(), separator.end(), partOfANumber)) separator = ".";

    float value = 0.0f;
    if (!fw::ScanDialogFloat(text.c_str(), separator, value)) return 0;
    Check(fw::IntegerPartInRange(value, minVal, maxVal) == ExpectedInRange(value, minVal, maxVal));
    Check(fw::IntegerPartInRange(value, 0, 1) == (value > -1.0f && value < 2.0f));

    // What the box shows next time reads back as the same number, to its six digits.
    const std::string shown = fw::FormatDialogFloat(value, separator);
    Check(shown.find(separator == "," ? '.' : ',') == std::string::npos);
    float again = 0.0f;
    Check(fw::ScanDialogFloat(shown.c_str(), separator, again));
    if (std::isnan(value)) {
        Check(std::isnan(again));
    } else if (std::isinf(value)) {
        Check(again == value);
    } else {
        Check(std::fabs(again - value) <= 1e-5f * std::fabs(value) + 1e-37f);
    }
    return 0;
}

/*
 * Each function returns nullopt when the value is acceptable and a prompt when it is not. The
 * savers leave scanning to the ScanDialog functions, and the checks only compare, so the caller
 * decides whether to show the prompt.
 */
#include "framework/rules/dataexchange.h"

#include "framework/text/ddxnumbers.h"

namespace fw {

namespace {

Prompt NumberPrompt() { return {"Please enter a number.", MB_OK}; }

}  // namespace

std::optional<Prompt> SaveDialogFloat(const char* text, std::string_view decimalSeparator, float& value) {
    if (ScanDialogFloat(text, decimalSeparator, value)) return std::nullopt;
    return NumberPrompt();
}

std::optional<Prompt> SaveDialogDouble(const char* text, std::string_view decimalSeparator, double& value) {
    if (ScanDialogDouble(text, decimalSeparator, value)) return std::nullopt;
    return NumberPrompt();
}

std::optional<Prompt> CheckUIntRange(float value, UINT minVal, UINT maxVal) {
    if (IntegerPartInRange(value, minVal, maxVal)) return std::nullopt;
    return Prompt{"Please enter an integer between " + std::to_string(minVal) + " and " + std::to_string(maxVal) + ".",
                  MB_ICONEXCLAMATION};
}

std::optional<Prompt> CheckDoubleRange(double value, double minVal, double maxVal) {
    // Both bounds are accepted. A NaN fails these comparisons and so gets the prompt, which a test
    // for being outside the range would miss.
    if (minVal <= value && value <= maxVal) return std::nullopt;
    return Prompt{"Please enter a number between " + FormatBound(minVal) + " and " + FormatBound(maxVal) + ".",
                  MB_ICONEXCLAMATION};
}

}  // namespace fw

#include "framework/rules/dataexchange.h"

#include "framework/text/ddxnumbers.h"

namespace fw {

std::optional<Prompt> SaveDialogFloat(const char* text, std::string_view decimalSeparator, float& value) {
    if (ScanDialogFloat(text, decimalSeparator, value)) return std::nullopt;
    return Prompt{"Please enter a number.", MB_OK};
}

std::optional<Prompt> CheckUIntRange(float value, UINT minVal, UINT maxVal) {
    if (IntegerPartInRange(value, minVal, maxVal)) return std::nullopt;
    return Prompt{"Please enter an integer between " + std::to_string(minVal) + " and " + std::to_string(maxVal) + ".",
                  MB_ICONEXCLAMATION};
}

}  // namespace fw

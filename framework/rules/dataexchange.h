// What dialog data exchange and validation tell the user, apart from any control. Saving a
// box's text that starts with no number asks for a number. A value whose integer part lies
// outside its range asks, on saving, for an integer between the bounds, and a double outside
// its range for a number between them; on loading the user
// typed nothing, so it is only traced. The framework's Qt side shows the prompt in a message
// box and puts the focus back on the control.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/afxtypes.h"

namespace fw {

struct Prompt {
    std::string text;
    UINT type;  // the message box's style: MB_OK, MB_ICONEXCLAMATION

    bool operator==(const Prompt&) const = default;
};

// Saving an edit box's text into a float (ScanDialogFloat): none and the value set, or the
// prompt, the value left alone.
std::optional<Prompt> SaveDialogFloat(const char* text, std::string_view decimalSeparator, float& value);

// The same for a double (ScanDialogDouble).
std::optional<Prompt> SaveDialogDouble(const char* text, std::string_view decimalSeparator, double& value);

// Checking a value against its range (IntegerPartInRange): none, or the prompt to show on
// saving.
std::optional<Prompt> CheckUIntRange(float value, UINT minVal, UINT maxVal);

// Checking a double against its closed range: none, or the prompt to show on saving.
std::optional<Prompt> CheckDoubleRange(double value, double minVal, double maxVal);

}  // namespace fw

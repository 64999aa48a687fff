// The numbers of dialog data exchange, apart from any control: how a float is written into
// an edit box, read back from its text, and checked against a range. Plain C++, so that
// they can be fuzzed on their own: the desktop's decimal separator comes in as a
// parameter, UTF-8 (".", "," or "٫"), from the framework's Qt side.
#pragma once

#include <string>
#include <string_view>

#include "framework/afxtypes.h"

namespace fw {

// "%.*g" with 6 significant digits, the C way whatever the desktop's locale, except that a
// desktop whose separator is the comma gets its comma ("0,5"). Any other separator leaves
// the point: such locales write their digits in a script of their own too, and a lone
// Arabic separator among Latin digits is a number no one writes.
std::string FormatDialogFloat(float value, std::string_view decimalSeparator);

// One number scanned with "%lf" the C way: leading blanks are skipped and anything after
// the number is ignored. A decimal comma, or the desktop's own separator, between digits
// reads as the point ("0,5" and "0٫5" are a half). False when the text starts with no
// number. A double beyond float's range becomes the infinity of its sign.
bool ScanDialogFloat(const char* text, std::string_view decimalSeparator, float& value);

// A double as its shortest text that reads back to the same double ("0.1", "0.30000000000000004"),
// the C way but for the comma of a comma desktop, as FormatDialogFloat.
std::string FormatDialogDouble(double value, std::string_view decimalSeparator);

// One double scanned as ScanDialogFloat scans, with no narrowing.
bool ScanDialogDouble(const char* text, std::string_view decimalSeparator, double& value);

// A bound of a range as a message shows it: up to 15 significant digits, the C way.
std::string FormatBound(double value);

// The value's integer part, truncated toward zero and taken as unsigned, lies between
// minVal and maxVal. A value without a 32-bit integer part (NaN, an infinity, a magnitude
// of 2^31 or more) does not.
bool IntegerPartInRange(float value, UINT minVal, UINT maxVal);

}  // namespace fw

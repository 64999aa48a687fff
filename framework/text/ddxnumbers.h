// The numbers of dialog data exchange, apart from any control: how a float is written into
// an edit box, read back from its text, and checked against a range. Plain C++, so that
// they can be fuzzed on their own.
#pragma once

#include <string>

#include "framework/afxtypes.h"

namespace fw {

// "%.*g" with 6 significant digits, the C way whatever the desktop's locale.
std::string FormatDialogFloat(float value);

// One number scanned with "%lf" the C way: leading blanks are skipped and anything after
// the number is ignored. A decimal comma between digits reads as the point, whatever the
// locale ("0,5" is a half). False when the text starts with no number. A double beyond
// float's range becomes the infinity of its sign.
bool ScanDialogFloat(const char* text, float& value);

// The value's integer part, truncated toward zero and taken as unsigned, lies between
// minVal and maxVal. A value without a 32-bit integer part (NaN, an infinity, a magnitude
// of 2^31 or more) does not.
bool IntegerPartInRange(float value, UINT minVal, UINT maxVal);

}  // namespace fw

// Text formatted the printf way, into a string as long as the text needs. Plain C++, no Qt.
#pragma once

#include <string>

// Replaces text with the formatted one. Numbers are written the C way whatever the
// desktop's locale, so that a comma is never a decimal point.
void Format(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Formatting into a string as CString::Format does, on a std::string; the locale the
// desktop sets never reaches the numbers.
#include "framework/text/format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "framework/text/cnumbers.h"

void Format(std::string& text, const char* format, ...) {
    const fw::CNumericLocale numbers;
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    text.assign(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
}

// Trace lines as the debug build writes them, in the 1024-byte buffer.
#include "framework/text/trace.h"

#include <cstdio>

namespace fw {

std::string FormatTraceLine(const char* file, int line, const char* format, va_list args) {
    char buffer[kTraceBufferSize];
    int prefix = std::snprintf(buffer, sizeof buffer, "%s(%d) : ", file ? file : "", line);
    if (prefix < 0) return {};
    auto used = static_cast<std::size_t>(prefix);
    if (used < sizeof buffer - 1 && format)
        std::vsnprintf(buffer + used, sizeof buffer - used, format, args);
    return buffer;  // snprintf always terminates inside the buffer
}

}  // namespace fw

// Trace lines as the debug build writes them, in the 1024-byte buffer; they go to stderr or
// to a sink a test sets, never to a debugger.
#include "framework/text/trace.h"

#include <cstdarg>
#include <cstdio>

namespace fw {
namespace {

TraceSink& Sink() {
    static TraceSink sink;
    return sink;
}

}  // namespace

void SetTraceSink(TraceSink sink) { Sink() = std::move(sink); }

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

void AfxTrace(const char* file, int line, const char* format, ...) {
    auto& sink = fw::Sink();
#ifdef NDEBUG
    if (!sink) return;
#endif
    va_list args;
    va_start(args, format);
    std::string text = fw::FormatTraceLine(file, line, format, args);
    va_end(args);
    if (sink)
        sink(text);
    else
        std::fputs(text.c_str(), stderr);
}

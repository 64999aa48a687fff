// Where trace lines go: to stderr, or to a sink a test sets, never to a debugger.
#include <cstdarg>
#include <cstdio>

#include "framework/qt/core/runtime.h"
#include "framework/text/trace.h"

void fw::SetTraceSink(TraceSink sink) { GetRuntime().traceSink = std::move(sink); }

void AfxTrace(const char* file, int line, const char* format, ...) {
    const fw::TraceSink& sink = fw::GetRuntime().traceSink;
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

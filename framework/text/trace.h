// Debug trace lines: "file(line) : message", one call per line.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>

// Formats into a 1024-byte buffer; longer lines are cut short, never overrun.
void AfxTrace(const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

#define TRACE(...) ::AfxTrace(__FILE__, __LINE__, __VA_ARGS__)

namespace fw {

inline constexpr std::size_t kTraceBufferSize = 1024;

// Where formatted trace lines go. Without a sink they go to stderr in debug builds. The
// framework keeps the sink and writes the lines; this library only formats them.
using TraceSink = std::function<void(const std::string& line)>;
void SetTraceSink(TraceSink sink);

// Formats one trace line exactly as AfxTrace does; exposed for the fuzz target.
std::string FormatTraceLine(const char* file, int line, const char* format, va_list args);

}  // namespace fw

// Trace lines from any source file name, line and message: the view's formats with their
// arguments, and a message passed through "%s" as the program does.
#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/text/trace.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

std::string Format(const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = fw::FormatTraceLine(file, line, format, args);
    va_end(args);
    return text;
}

// The prefix "file(line) : " followed by as much of the message as the buffer holds.
void CheckLine(const std::string& line, const std::string& file, int number, const std::string& message) {
    Check(line.size() < fw::kTraceBufferSize);
    const std::string whole = file + "(" + std::to_string(number) + ") : " + message;
    Check(whole.compare(0, line.size(), line) == 0);
    Check(line.size() == std::min(whole.size(), fw::kTraceBufferSize - 1));
}

}  // namespace

// Input: four bytes of line number, then the file name and the message, split at the
// first NUL (none: no message).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int number = 0;
    if (size >= sizeof number) {
        std::memcpy(&number, data, sizeof number);
        data += sizeof number;
        size -= sizeof number;
    }
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string file = input.substr(0, split);
    const std::string message = split == std::string::npos ? std::string() : input.substr(split + 1).c_str();

    CheckLine(Format(file.c_str(), number, "%s", message.c_str()), file, number, message);

    const std::string error = message + " had error: #(" + std::to_string(number) + ") " + file + "\r\n";
    CheckLine(Format(file.c_str(), number, "%s had error: #(%d) %s\r\n", message.c_str(), number, file.c_str()), file,
              number, error);
    return 0;
}

/*
 * Gathers trace lines through a sink that lives as long as the capture, and picks out their
 * messages or sources.
 */
#include "support/trace_capture.h"

#include <algorithm>

#include "framework/text/trace.h"

TraceCapture::TraceCapture() {
    // The sink keeps this pointer, so the destructor must remove it.
    fw::SetTraceSink([this](const std::string& line) { m_lines.push_back(line); });
}

TraceCapture::~TraceCapture() { fw::SetTraceSink(nullptr); }

std::string TraceMessage(const std::string& line) {
    auto separator = line.find(") : ");
    // "a.cpp(12) : hello" gives "hello"; a line without the separator is returned whole.
    return separator == std::string::npos ? line : line.substr(separator + 4);
}

int TraceCapture::Count(const std::string& message) const {
    return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(),
                                          [&](const std::string& line) { return TraceMessage(line) == message; }));
}

std::vector<std::string> TraceCapture::MessagesFrom(const std::string& source) const {
    std::vector<std::string> messages;
    for (const std::string& line : m_lines)
        if (line.substr(0, line.find('(')).find(source) != std::string::npos) messages.push_back(TraceMessage(line));
    return messages;
}

// Collects trace lines while in scope.
#pragma once

#include <string>
#include <vector>

class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    // Lines whose message (the text after "file(line) : ") equals message.
    int Count(const std::string& message) const;
    // Messages of lines written from a source file whose name contains source.
    std::vector<std::string> MessagesFrom(const std::string& source) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
};

// The message part of a trace line.
std::string TraceMessage(const std::string& line);

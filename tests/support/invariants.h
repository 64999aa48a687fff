// What must hold after anything a user does, whatever came before: the checks that the
// soak and the extreme cases share.
#pragma once

#include <string>

#include "support/trace_capture.h"

class KorvaSession;

class Invariants {
public:
    explicit Invariants(const KorvaSession& korva);

    // Runs the idle pass, then checks: exactly one display-mode button pressed (on a
    // toolbar that shows); every control point, saved matrix and the context's modelview
    // finite; no "nan" or "inf" in the status text; no OpenGL error pending or traced
    // since the last call. Empty when all hold, otherwise one fault a line.
    std::string Broken();

private:
    const KorvaSession& m_korva;
    TraceCapture m_trace;
};

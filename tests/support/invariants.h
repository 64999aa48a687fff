// What must hold after anything a user does, whatever came before: the checks that the
// soak and the extreme cases share.
#pragma once

#include <string>

#include "support/trace_capture.h"

class KorvaSession;

class Invariants {
public:
    // injectedError: the one OpenGL error that faults injected by the test cause, which is
    // no fault of the program's; 0 for none.
    explicit Invariants(const KorvaSession& korva, unsigned injectedError = 0);

    // Runs the idle pass, then checks: exactly one display-mode button pressed (on a
    // toolbar that shows); every control point, saved matrix and the context's modelview
    // finite; no context left current; no "nan" or "inf" in the status text; no OpenGL
    // error but the injected one pending or traced since the last call. Empty when all
    // hold, otherwise one fault a line.
    std::string Broken();

private:
    const KorvaSession& m_korva;
    unsigned m_injectedError;
    TraceCapture m_trace;
};

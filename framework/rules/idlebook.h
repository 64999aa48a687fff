// The idle pass's bookkeeping. Input asks for a pass; asking again before it runs adds
// nothing, so a burst of input gets one pass. A pass settles every request made before it,
// whether the event loop runs it or a caller runs it at once: the loop's turn that then comes
// finds nothing pending and runs none. Each pass is counted.
#pragma once

namespace fw {

class IdleBook {
public:
    // Notes a request: true when none was pending, so that a pass must be scheduled.
    bool Request() {
        if (m_pending) return false;
        m_pending = true;
        return true;
    }
    // Whether a pass is owed.
    bool Pending() const { return m_pending; }
    // Notes a pass as it runs.
    void Ran() {
        m_pending = false;
        ++m_passes;
    }
    int Passes() const { return m_passes; }

private:
    bool m_pending = false;
    int m_passes = 0;
};

}  // namespace fw

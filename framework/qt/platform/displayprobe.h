// Whether any window system that Qt would try is there, asked before Qt is: Qt reports a
// display that nobody serves with a block of warnings and an abort, and waits forever for
// one that takes the connection and never answers. A server that answered the probe may
// still leave Qt's own connection unanswered, so Qt's connecting is held to the same limit.
// Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

class XConnectionInChild;
class Watchdog;

class DisplayProbe {
public:
    // Asks the window systems in the order Qt tries them, up to the first that answers.
    DisplayProbe();
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    // Nothing when Qt may go ahead; else one line saying what was tried and why it failed.
    const std::string& Problem() const { return m_problem; }

    // The platforms Qt is to try, from the one that answered on, when those before it did not
    // answer: Qt would try them again, and wait for good on one that is silent. Empty when
    // Qt's own choice stands.
    const std::string& PlatformsLeft() const { return m_platformsLeft; }

    // Qt connects now, with no time limit of its own. Until Release, a display that answered
    // the probe but does not answer Qt within the probe's limit ends the program: the line
    // for a display that does not answer goes to stderr, after the program's name, the
    // probe's child is ended, and the program exits with 1.
    void WatchQtConnecting(const std::string& program);

    // Qt has its own connection now.
    void Release();

private:
    bool AnswersX(const char* display, std::string* why);

    std::string m_problem;
    std::string m_platformsLeft;
    // What did not answer, and what to say should the display that answered fall silent.
    std::vector<std::string> m_tried;
    std::string m_silence;
    // The X connection that answered, open until Release.
    std::unique_ptr<XConnectionInChild> m_xServer;
    std::unique_ptr<Watchdog> m_watchdog;
};

}  // namespace fw

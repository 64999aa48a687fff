// A window manager on the test's X display, as on a user's desktop: it frames, places and
// activates windows, and moves and resizes them for their programs.
#pragma once

#include <QProcess>

class WindowManager {
public:
    // Starts openbox and returns once it manages the screen; throws if it does not.
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

private:
    QProcess m_openbox;
};

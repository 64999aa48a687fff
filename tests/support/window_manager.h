// A window manager on the test's X display, as on a user's desktop: it frames, places and
// activates windows, and moves and resizes them for their programs.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <memory>
#include <string>

class WindowManager {
public:
    // Starts openbox and returns once it has finished starting, as its answers to requests
    // show: a window mapped before then is never focused. Throws if it does not.
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

private:
    QProcess m_openbox;
};

// The window the X server sends the keys to: what a window manager activated, whatever the
// program believes.
unsigned XKeyboardFocus();

// For tests run twice, on a bare X screen (false) and under a window manager (true): the
// manager when asked for, and the name of each run.
std::unique_ptr<WindowManager> WindowManagerIf(bool wanted);
std::string ScreenKind(const ::testing::TestParamInfo<bool>& param);

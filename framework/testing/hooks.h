// What the tests set and the framework consults: the faults to inject, the strings to hide,
// the answered message boxes and the counters. The runtime holds one only in tests.
#pragma once

#include "framework/qt/private.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/afxtypes.h"

namespace fw::testing {

enum class Fault {
    ChoosePixelFormat,
    SetPixelFormat,
    CreateContext,
    MakeCurrent,
    CreateToolBar,
    LoadToolBar,
    CreateStatusBar,
    // Below the platform calls: the window system or the driver refuses, and the framework's
    // own handling of that runs, with the error code it sets itself.
    NativeWindow,   // the view's native window cannot be made
    NativeContext,  // the driver makes no OpenGL context
    SwapBuffers,
    DeleteContext,
    GrabPointer,     // another client holds the pointer
    HelpViewer,      // the desktop's viewer cannot be started
    TextureUpload,   // the driver runs out of memory for a texture image (test programs only)
};

struct MessageBoxRecord {
    std::string text;
    std::string caption;
    UINT type;
};

struct Hooks {
    // Each fault stays until cleared: every platform call it names fails, reporting its
    // code through GetLastError.
    std::map<Fault, DWORD> faults;
    // Strings of the table that look absent.
    std::set<UINT> hiddenStrings;
    // While on, every message box is recorded and answered IDOK without being shown.
    bool answerMessageBoxes = false;
    std::vector<MessageBoxRecord> messageBoxes;
    // Rendering contexts made and not yet deleted, paints of any view, and repaints asked of
    // any window (each Invalidate, whether or not the window system paints in answer).
    int liveContexts = 0;
    int paints = 0;
    int repaintRequests = 0;
    // How long help watches a started viewer, for tests that cannot wait the real time;
    // 0 keeps the real one.
    int helpLaunchWindowMs = 0;
    // A texture upload the injected fault refused, which the next error read reports as the
    // driver would (the test programs wrap the driver's calls for it).
    bool textureOutOfMemory = false;
    // The notifications a reader was told, in order.
    std::vector<std::string> toldReader;

    bool Fails(Fault fault, DWORD* errorCode = nullptr) const {
        auto it = faults.find(fault);
        if (it == faults.end()) return false;
        if (errorCode) *errorCode = it->second;
        return true;
    }
};

// Whether the running program's hooks inject the fault; never outside tests.
bool Injected(Fault fault, DWORD* errorCode = nullptr);

}  // namespace fw::testing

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
    // Rendering contexts made and not yet deleted, and paints of any view.
    int liveContexts = 0;
    int paints = 0;
    // How long help watches a started viewer, for tests that cannot wait the real time;
    // 0 keeps the real one.
    int helpLaunchWindowMs = 0;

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

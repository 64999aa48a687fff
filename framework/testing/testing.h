// Hooks that let tests make the platform fail and watch what the user would see.
#pragma once

#include "framework/qt/private.h"

#include <string>
#include <vector>

#include "framework/afxtypes.h"
#include "framework/testing/hooks.h"

namespace fw::testing {

// Ends the framework's runtime and makes a new one with fresh hooks: no fault, no hidden
// string, no recorded message box, boxes shown to the user, and help's own launch window.
// Each test starts from here; the calls below need it.
void Reset();

// The fault stays until cleared: every platform call it names fails, reporting errorCode
// through GetLastError. HasFault tells whether it is injected, and with which code.
void InjectFault(Fault fault, DWORD errorCode = 0);
bool HasFault(Fault fault, DWORD* errorCode = nullptr);
void ClearFaults();

// Makes a string of the table look absent.
void HideString(UINT nID);
bool IsStringHidden(UINT nID);
void ClearHiddenStrings();

// While auto-answer is on, every message box is recorded here and answered IDOK without
// being shown; while it is off, boxes are shown and nothing is kept.
std::vector<MessageBoxRecord>& MessageBoxes();
void SetMessageBoxAutoAnswer(bool on);
bool MessageBoxAutoAnswer();

// Rendering contexts created and not yet deleted.
int& LiveContextCount();

// Paints of any view since the last Reset.
int& PaintCount();

// The notifications a reader was told since the last Reset.
const std::vector<std::string>& ToldReader();

// Repaints asked of any window since the last Reset, each counted as it is asked, though the
// window system may fold several into one paint or paint without being asked.
int& RepaintRequestCount();

// How long help watches a started viewer, in milliseconds, for tests that cannot wait the
// real time; 0 keeps the real one.
int& HelpLaunchWindowOverride();

}  // namespace fw::testing

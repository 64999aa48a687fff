/*
 * Lets tests steer and observe the framework through the one Hooks object its runtime holds: the
 * functions tests call change or read it by way of Active, while Injected looks at the same faults
 * from the framework's side. Reset comes first, since it starts the runtime with the hooks that
 * the others need.
 */
#include "framework/testing/testing.h"

#include <cstdio>
#include <cstdlib>

#include "framework/qt/core/runtime.h"

namespace fw::testing {
namespace {

// Stops the program when there are no hooks, so callers can use the reference unchecked.
Hooks& Active() {
    Hooks* hooks = TestHooks();
    if (!hooks) {
        std::fputs("korva: a test hook was used outside a test runtime (fw::testing::Reset makes one)\n", stderr);
        std::abort();
    }
    return *hooks;
}

}  // namespace

// Unlike HasFault, this accepts a runtime without hooks and answers false, leaving errorCode
// untouched.
bool Injected(Fault fault, DWORD* errorCode) {
    const Hooks* hooks = TestHooks();
    return hooks && hooks->Fails(fault, errorCode);
}

void Reset() { StartRuntime(std::make_unique<Hooks>()); }

// Injecting the same fault again replaces its code.
void InjectFault(Fault fault, DWORD errorCode) { Active().faults[fault] = errorCode; }
bool HasFault(Fault fault, DWORD* errorCode) { return Active().Fails(fault, errorCode); }
void ClearFaults() { Active().faults.clear(); }

void HideString(UINT nID) { Active().hiddenStrings.insert(nID); }
bool IsStringHidden(UINT nID) { return Active().hiddenStrings.count(nID) != 0; }
void ClearHiddenStrings() { Active().hiddenStrings.clear(); }

std::vector<MessageBoxRecord>& MessageBoxes() { return Active().messageBoxes; }
void SetMessageBoxAutoAnswer(bool on) { Active().answerMessageBoxes = on; }
bool MessageBoxAutoAnswer() { return Active().answerMessageBoxes; }

int& LiveContextCount() { return Active().liveContexts; }
int& PaintCount() { return Active().paints; }
const std::vector<std::string>& ToldReader() { return Active().toldReader; }
int& RepaintRequestCount() { return Active().repaintRequests; }
int& HelpLaunchWindowOverride() { return Active().helpLaunchWindowMs; }

}  // namespace fw::testing

#include "framework/testing/testing.h"

#include <map>
#include <set>

namespace fw::testing {
namespace {

std::map<Fault, DWORD>& Faults() {
    static std::map<Fault, DWORD> faults;
    return faults;
}

std::set<UINT>& HiddenStrings() {
    static std::set<UINT> hidden;
    return hidden;
}

bool& AutoAnswer() {
    static bool on = false;
    return on;
}

}  // namespace

void InjectFault(Fault fault, DWORD errorCode) { Faults()[fault] = errorCode; }

bool HasFault(Fault fault, DWORD* errorCode) {
    auto it = Faults().find(fault);
    if (it == Faults().end()) return false;
    if (errorCode) *errorCode = it->second;
    return true;
}

void ClearFaults() { Faults().clear(); }

void HideString(UINT nID) { HiddenStrings().insert(nID); }
bool IsStringHidden(UINT nID) { return HiddenStrings().count(nID) != 0; }
void ClearHiddenStrings() { HiddenStrings().clear(); }

std::vector<MessageBoxRecord>& MessageBoxes() {
    static std::vector<MessageBoxRecord> records;
    return records;
}

void SetMessageBoxAutoAnswer(bool on) { AutoAnswer() = on; }

void Reset() {
    ClearFaults();
    ClearHiddenStrings();
    MessageBoxes().clear();
    SetMessageBoxAutoAnswer(false);
    HelpLaunchWindowOverride() = 0;
}
bool MessageBoxAutoAnswer() { return AutoAnswer(); }

int& LiveContextCount() {
    static int count = 0;
    return count;
}

int& HelpLaunchWindowOverride() {
    static int milliseconds = 0;
    return milliseconds;
}

int& PaintCount() {
    static int count = 0;
    return count;
}

}  // namespace fw::testing

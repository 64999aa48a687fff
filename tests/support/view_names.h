// The view's modes and tools by name in a test's messages, where their numbers say little.
#pragma once

#include <ostream>

#include "view/viewrules.h"

inline std::ostream& operator<<(std::ostream& os, ViewMode nMode) {
    constexpr const char* kNames[] = {"ModeIdle", "ModeAddPoints", "ModeCylinder", "ModeSurface", "ModePatch"};
    return os << kNames[static_cast<int>(nMode)];
}

inline std::ostream& operator<<(std::ostream& os, MouseTool nTool) {
    constexpr const char* kNames[] = {"ToolNone", "ToolRotate", "ToolMovePoints"};
    return os << kNames[static_cast<int>(nTool)];
}

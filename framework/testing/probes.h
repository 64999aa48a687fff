// What tests read of the framework's state that the program itself never asks for.
#pragma once

#include "framework/qt/private.h"

#include "framework/input.h"
#include "framework/wgl.h"

namespace fw {

// The class cursor a window shows on every mouse move, null for none.
HCURSOR ClassCursor(HWND hWnd);

// What the driver gave a context, for checking it against what was asked.
struct ContextInfo {
    int redBits, greenBits, blueBits, alphaBits, depthBits;
    bool doubleBuffered;
};
ContextInfo DescribeContext(HGLRC hglrc);

}  // namespace fw

// Cursors and mouse capture.
#pragma once

#include "framework/afxtypes.h"

class CWnd;
using HWND = CWnd*;

struct HCURSOR__;
using HCURSOR = const HCURSOR__*;

struct CursorId {
    int value;
};
inline constexpr CursorId IDC_ARROW{32512};
inline constexpr CursorId IDC_CROSS{32515};
inline constexpr CursorId IDC_SIZEALL{32646};

// Key and button state passed with mouse messages.
inline constexpr UINT MK_LBUTTON = 0x0001;
inline constexpr UINT MK_RBUTTON = 0x0002;
inline constexpr UINT MK_SHIFT = 0x0004;
inline constexpr UINT MK_CONTROL = 0x0008;

HCURSOR LoadCursor(void* hInstance, CursorId id);
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
BOOL ReleaseCapture();
HWND GetCapture();
// Only GCL_HCURSOR is supported: the class cursor shown on every mouse move, 0 for none.
DWORD SetClassLong(HWND hWnd, int nIndex, LONG dwNewLong);

namespace fw {
// Which system cursor a handle is: IDC_ARROW.value and so on, 0 for none.
int CursorIdOf(HCURSOR hCursor);
}  // namespace fw

// Cursors, mouse capture and the keyboard.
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

// The virtual keys that reach a window's key handler. The view hears WM_KEYDOWN while it has
// the keyboard's focus, for every key but Tab, which moves the focus, and but the keys held
// with Alt, which belong to the menus.
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_F2 = 0x71;

// Negative while the key (VK_SHIFT or VK_CONTROL) is held, as of the message being handled.
SHORT GetKeyState(int nVirtKey);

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

// The desktop's clipboard, in the steps the program's design takes: open it, empty it to
// own it, set each format it offers, close it; or open it, get a format's data, close it.
// What is set goes to the desktop, in all its formats at once, as the clipboard closes.
#pragma once

#include <string>
#include <vector>

#include "framework/afxtypes.h"

class CWnd;
using HWND = CWnd*;

inline constexpr UINT CF_TEXT = 1;  // text, UTF-8; "text/plain" on the desktop
inline constexpr UINT CF_DIB = 8;   // a picture; "image/png" on the desktop

// A picture as OpenGL reads it: width by height pixels of three bytes (red, green, blue),
// the bottom row first, with no gap between rows.
struct CLIPBOARDPICTURE {
    int width = 0;
    int height = 0;
    std::vector<BYTE> rgb;
};

// False while the clipboard is open already.
BOOL OpenClipboard(HWND hWndNewOwner);
BOOL EmptyClipboard();
// False with the clipboard closed, or data of another format.
BOOL SetClipboardData(UINT uFormat, const std::string& text);
BOOL SetClipboardData(UINT uFormat, const CLIPBOARDPICTURE& picture);
// The clipboard's text; false when it holds none, or is not open.
BOOL GetClipboardData(UINT uFormat, std::string& text);
BOOL CloseClipboard();

// Device contexts: the handle through which pixel formats, contexts and buffer swaps
// reach a window.
#pragma once

#include "framework/afxtypes.h"

struct HDC__;
using HDC = HDC__*;
class CWnd;

class CDC {
public:
    HDC m_hDC = nullptr;
};

// Held for one handler: taken at its start, released when it goes out of scope.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() = default;
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
};

// What GetDeviceCaps answers: a window's pixels per logical inch, which the screen's scale
// multiplies; USER_DEFAULT_SCREEN_DPI at scale 1.
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int USER_DEFAULT_SCREEN_DPI = 96;

// One of the device's capabilities above; 0 for another index or a null handle.
int GetDeviceCaps(HDC hdc, int index);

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

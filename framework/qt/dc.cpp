// Device contexts are a window's drawing handle for OpenGL only; there is no GDI drawing
// behind them (no pens, brushes, text or bitmaps).
#include "framework/dc.h"

#include "framework/qt/native.h"

CClientDC::CClientDC(CWnd* pWnd) {
    if (pWnd && pWnd->Native().AsWindow()) m_hDC = &pWnd->Native().dc;
}

CPaintDC::CPaintDC(CWnd* pWnd) {
    if (pWnd && pWnd->Native().AsWindow()) m_hDC = &pWnd->Native().dc;
}

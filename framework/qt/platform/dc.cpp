// Device contexts are a window's drawing handle for OpenGL only; there is no GDI drawing
// behind them (no pens, brushes, text or bitmaps).
#include "framework/dc.h"

#include <QtMath>

#include "framework/qt/platform/native.h"

CClientDC::CClientDC(CWnd* pWnd) {
    if (pWnd && pWnd->Native().AsWindow()) m_hDC = &pWnd->Native().dc;
}

CPaintDC::CPaintDC(CWnd* pWnd) {
    if (pWnd && pWnd->Native().AsWindow()) m_hDC = &pWnd->Native().dc;
}

int GetDeviceCaps(HDC hdc, int index) {
    const QWindow* window = hdc && hdc->owner ? hdc->owner->Native().AsWindow() : nullptr;
    if (!window || (index != LOGPIXELSX && index != LOGPIXELSY)) return 0;
    return qRound(USER_DEFAULT_SCREEN_DPI * window->devicePixelRatio());
}

/*
 * Both constructors borrow the dc held in the window's native part, so a handle must not outlive
 * its window; m_hDC stays null without a window or when AsWindow gives null.
 */
#include "framework/dc.h"

#include "framework/native.h"

CClientDC::CClientDC(CWnd* pWnd) {
    if (pWnd && pWnd->Native().AsWindow()) m_hDC = &pWnd->Native().dc;
}

CPaintDC::CPaintDC(CWnd* pWnd) {
    if (pWnd && pWnd->Native().AsWindow()) m_hDC = &pWnd->Native().dc;
}

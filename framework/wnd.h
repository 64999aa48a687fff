// Windows: message dispatch through message maps, child lookup, enabling, destruction.
#pragma once

#include <memory>
#include <string>

#include "framework/cmdtarget.h"

class CWnd;
using HWND = CWnd*;  // a window's handle is the window object itself

namespace fw {
struct WndNative;
}

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const;
    BOOL IsWindow() const { return GetSafeHwnd() != nullptr; }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsWindowVisible() const;
    CWnd* GetDlgItem(int nID) const;
    // A control's text (a label's, an edit box's, a button's), or a window's title.
    void SetWindowText(const char* lpszString);
    int GetDlgCtrlID() const { return m_nCtrlID; }
    CWnd* GetParent() const { return m_pParentWnd; }
    void Invalidate(BOOL bErase = TRUE);
    virtual BOOL DestroyWindow();
    void SetCapture();
    void GetClientRect(CRect* rect) const;
    // Client pixels to the screen's, both in the window's device pixels.
    void ClientToScreen(CPoint* point) const;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    // Runs one message through the message map, or its default handling.
    LRESULT Dispatch(AFX_MSG& msg);

    fw::WndNative& Native() const { return *m_native; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg BOOL OnQueryNewPalette();

    // Called after the window is gone; windows that delete themselves do it here.
    virtual void PostNcDestroy() {}

    // Sends WM_CREATE; on -1 the window is torn down again. False when creation failed.
    BOOL SendCreate(CREATESTRUCT& cs);

    CWnd* m_pParentWnd = nullptr;
    int m_nCtrlID = 0;

private:
    std::unique_ptr<fw::WndNative> m_native;
};

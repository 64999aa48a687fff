// Control bars around the frame's view: the dockable toolbar and the status bar.
#pragma once

#include <string>
#include <vector>

#include "framework/wnd.h"

class CFrameWnd;

class CControlBar : public CWnd {
public:
    ~CControlBar() override;

    // Updates each item through the frame's command route.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) = 0;

    void EnableDocking(DWORD dwDockStyle);
    // Whether the bar is shown, docked or in a floating window of its own, and showing it.
    virtual BOOL IsVisible() const { return IsWindowVisible(); }
    virtual void ShowBar(BOOL bShow);
    DWORD GetBarStyle() const { return m_dwStyle; }

protected:
    void Attach(CFrameWnd* pFrame, UINT nID, DWORD dwStyle);

    DWORD m_dwStyle = 0;
    CFrameWnd* m_pDockingFrame = nullptr;
};

class CToolBar : public CControlBar {
public:
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID);
    BOOL LoadToolBar(UINT nIDResource);
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    BOOL IsVisible() const override;
    void ShowBar(BOOL bShow) override;
};

inline constexpr UINT SBPS_NOBORDERS = 0x0100;

class CStatusBar : public CControlBar {
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    BOOL SetPaneText(int nIndex, const char* lpszNewText);
    std::string GetPaneText(int nIndex) const;
    int GetCount() const { return static_cast<int>(m_paneIds.size()); }
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

private:
    // A pane's style and width are its label's.
    std::vector<UINT> m_paneIds;
};

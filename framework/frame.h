// The main frame: menu, docked control bars, the view in its centre, command routing.
#pragma once

#include <string>
#include <vector>

#include "framework/wnd.h"

class CView;
class CDocument;
class CControlBar;
struct CCreateContext;

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL DestroyWindow() override;

    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, const CRect* lpRect = nullptr);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID) const;
    const std::vector<CControlBar*>& GetControlBars() const { return m_controlBars; }

    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* pView) { m_pActiveView = pView; }
    CDocument* GetActiveDocument() const;

    // Routes a command to the active view (and its document), then the frame, then the
    // application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    // Runs a command from a menu, toolbar or accelerator, unless its update handler
    // disables it.
    BOOL OnCommand(UINT nID);

    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void OnUpdateFrameTitle();
    virtual void OnIdleUpdateCmdUI();

    // The message pane's text: a command's prompt, or the idle text for 0. While the active
    // view has the keyboard, the keys it names stand in for the idle text.
    void SetMessageText(UINT nID);
    void SetMessageText(const char* lpszText);
    // Shows the idle text anew, if it is what the pane shows: the view's keys change with its
    // mode, and the keyboard comes to the view and leaves it.
    void UpdateIdleMessage();

    // Views and control bars register themselves as they are created.
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);

    afx_msg void OnClose();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    afx_msg void OnViewToolBar();
    afx_msg void OnViewStatusBar();
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    BOOL OnCreateClient(CCreateContext* pContext);
    void ToggleBar(UINT nID);
    void LoadMenu(UINT nIDResource);
    void LoadAccelerators(UINT nIDResource);

    CView* m_pActiveView = nullptr;
    std::vector<CView*> m_views;
    std::vector<CControlBar*> m_controlBars;
    void ShowMessage(const char* lpszText);
    std::string KeysOfFocusedView() const;

    bool m_bIdleMessage = false;  // the pane shows the idle text, or the view's keys for it
    UINT m_nIDResource = 0;
    DWORD m_dwDockStyle = 0;
};

// Views: a native window in the frame's centre that paints through its own device context.
#pragma once

#include <string>

#include "framework/dc.h"
#include "framework/wnd.h"

class CDocument;
class CFrameWnd;
struct CCreateContext;

class CView : public CWnd {
public:
    ~CView() override;

    virtual BOOL Create(CWnd* pParentWnd, UINT nID, CCreateContext* pContext);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const;

    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC) = 0;

    // The view first, then its document.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;

    // Window-system paint: erase request, then OnDraw on a paint device context; a screen
    // reader hears of a description it changed.
    void OnPaint(bool bErase);

    // What a screen reader says of the view: its name, and what it shows now.
    virtual std::string GetAccessibleName() const { return {}; }
    virtual std::string GetAccessibleDescription() const { return {}; }
    // The keys the view answers now, which the message pane shows while it has the keyboard
    // and no command's prompt shows; empty leaves the idle text.
    virtual std::string GetKeysPrompt() const { return {}; }

    CDocument* m_pDocument = nullptr;

protected:
    CView();
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnUpdateSplitPane(CCmdUI* pCmdUI);
    afx_msg void OnSplitPane();
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()
};

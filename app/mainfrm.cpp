/*
 * Builds the frame's toolbar and status bar while its window is being created and passes palette
 * messages on to the active view. OnCreate returns -1 if either bar fails, which makes the
 * framework give up the window. The two palette handlers keep no state: each asks for the active
 * view when the message arrives and does nothing more if there is none.
 */
#include "app/mainfrm.h"

#include "resources/resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_PALETTECHANGED()
    ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

static const UINT indicators[] = {
    ID_SEPARATOR,
    ID_STATUS_TEXT,
};

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;

    const DWORD toolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                               CBRS_SIZE_DYNAMIC;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, toolBarStyle, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        TRACE("%s", "Failed to create toolbar\n");
        return -1;
    }

    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(indicators, sizeof(indicators) / sizeof(UINT))) {
        TRACE("%s", "Failed to create status bar\n");
        return -1;
    }
    // Pane 1 is ID_STATUS_TEXT, behind the separator at index 0. SetIndicators has to come first,
    // since it creates the panes.
    m_wndStatusBar.SetPaneInfo(1, ID_STATUS_TEXT, SBPS_NORMAL, 250);

    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) { return CFrameWnd::PreCreateWindow(cs) ? TRUE : FALSE; }

void CMainFrame::OnPaletteChanged(CWnd* pFocusWnd) {
    if (CView* pView = GetActiveView())
        pView->SendMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(pFocusWnd ? pFocusWnd->GetSafeHwnd() : nullptr), 0);
}

BOOL CMainFrame::OnQueryNewPalette() {
    if (CView* pView = GetActiveView()) return static_cast<BOOL>(pView->SendMessage(WM_QUERYNEWPALETTE, 0, 0));
    return FALSE;
}

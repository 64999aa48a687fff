/*
 * Creates a view's window inside its parent, ties the view to its document and frame, and handles
 * its updates and painting. Create joins the frame first and then sends WM_CREATE, whose handler
 * joins the document passed in the create context. A view owns itself: PostNcDestroy deletes it,
 * and the destructor takes it off the document's and the frame's lists.
 */
#include "framework/view.h"

#include <QMainWindow>

#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/qt/platform/native.h"
#include "framework/qt/core/runtime.h"
#include "framework/rules/commandroute.h"
#include "framework/testing/hooks.h"
#include "framework/qt/platform/viewwindow.h"
#include "framework/qt/accessibility/accessibleview.h"

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_UPDATE_COMMAND_UI(ID_NEXT_PANE, OnUpdateSplitPane)
    ON_UPDATE_COMMAND_UI(ID_PREV_PANE, OnUpdateSplitPane)
    ON_COMMAND(ID_NEXT_PANE, OnSplitPane)
    ON_COMMAND(ID_PREV_PANE, OnSplitPane)
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
    if (CFrameWnd* frame = GetParentFrame()) frame->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) { return CWnd::PreCreateWindow(cs); }

BOOL CView::Create(CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    CREATESTRUCT cs;
    cs.style = WS_CHILD | WS_VISIBLE | WS_BORDER;
    cs.pParent = pParentWnd;
    cs.nID = nID;
    cs.lpCreateParams = pContext;
    // A refusal here deletes the view, as a refused WM_CREATE does below, so after FALSE the
    // caller must neither use nor delete the pointer.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    m_pParentWnd = pParentWnd;
    m_nCtrlID = static_cast<int>(nID);
    // GetParentFrame reads m_pParentWnd, so the parent has to be set before this call.
    if (CFrameWnd* frame = GetParentFrame()) frame->AddView(this);
    Native().Attach(new fw::ViewWindow(this));
    Native().dc.owner = this;
    Native().classCursor = LoadCursor(nullptr, IDC_ARROW);
    if (!SendCreate(cs)) return FALSE;  // the view is gone

    // Reached only after WM_CREATE was accepted, so a refused view leaves no container behind.
    // Without a QMainWindow as parent, no container is made.
    if (auto* frame = qobject_cast<QMainWindow*>(pParentWnd ? pParentWnd->Native().AsWidget() : nullptr)) {
        QWidget* container = QWidget::createWindowContainer(Native().AsWindow(), frame);
        container->setMinimumSize(1, 1);
        // The view is a stop of the keyboard's focus chain, and takes the focus on a click.
        container->setFocusPolicy(Qt::StrongFocus);
        fw::ReadAsView(container, this);
        static_cast<fw::ViewWindow*>(Native().AsWindow())->SetHolder(container);
        frame->setCentralWidget(container);
    }
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpcs) {
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    auto* context = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() { CWnd::OnDestroy(); }

void CView::PostNcDestroy() { delete this; }

CFrameWnd* CView::GetParentFrame() const { return dynamic_cast<CFrameWnd*>(m_pParentWnd); }

// The null sender and empty hints carry no detail of what changed, so an override of OnUpdate has
// to accept them.
void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    return fw::RouteCmdMsg({this, m_pDocument}, nID, nCode, pExtra);
}

// A single view is never inside a splitter, so there is no other pane to move to.
void CView::OnUpdateSplitPane(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
void CView::OnSplitPane() {}

void CView::OnPaint(bool bErase) {
    if (auto* hooks = fw::TestHooks()) ++hooks->paints;
    CPaintDC dc(this);
    // The background is erased on the same dc before OnDraw, or it would cover the drawing.
    // Without a WM_ERASEBKGND entry in the maps, Dispatch does nothing.
    if (bErase) {
        AFX_MSG erase;
        erase.message = WM_ERASEBKGND;
        erase.pDC = &dc;
        Dispatch(erase);
    }
    OnDraw(&dc);
}

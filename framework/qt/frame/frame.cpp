// The frame and its bars; this file is the room's centre, the frame on QMainWindow.
//
// What the room holds. The frame: the menu bar built from the menu resource, with F10 for
// the keyboard (menubarkeys), the accelerators as shortcuts, the control bars with the
// status bar and its panes (controlbars), the view's window in the centre, and a frame that
// opens inside its screen's work area (workarea). A menu that pops up in the view is built
// from a menu resource too. Each item and button shows on its action what the update
// handlers last said of it (actioncmdui). The toolbar is a room of its own beside this one
// (toolbar/).
//
// What it stands on: Qt's Widgets, the routing and the idle pass (core/), a window's Qt side
// (platform/) and what a reader needs of the bars (accessibility/).
//
// What it promises the rest. Every item, button and key becomes a command id sent through
// the frame's routing (core/). The items' and buttons' states are brought up to date by the
// idle pass, and a menu's again just before it opens. Keys reach the frame's commands only
// while no modal dialog is up.

#include "framework/frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QStatusBar>

#include "framework/qt/accessibility/accessibleview.h"
#include "framework/qt/frame/actioncmdui.h"
#include "framework/qt/frame/commandmenu.h"
#include "framework/qt/accessibility/notification.h"
#include "framework/qt/frame/menubarkeys.h"
#include "framework/app.h"
#include "framework/controlbars.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/qt/platform/native.h"
#include "framework/qt/toolbar/dockingtoolbar.h"
#include "framework/qt/toolbar/toolbarrules.h"
#include "framework/qt/platform/viewwindow.h"
#include "framework/qt/frame/workarea.h"
#include "framework/resources.h"
#include "framework/rules/commandroute.h"
#include "framework/text/trace.h"
#include "framework/view.h"

namespace {

class FrameWindow : public QMainWindow {
public:
    explicit FrameWindow(CFrameWnd* frame) : m_frame(frame) {}

protected:
    // Closing goes through the frame's own close handling, after this event is done
    // with the window that may be deleted.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        QMetaObject::invokeMethod(this, [this] { m_frame->OnClose(); }, Qt::QueuedConnection);
    }

    // Right-clicking the menu bar or a toolbar lists the bars by name, each shown or hidden
    // as the View menu does it.
    QMenu* createPopupMenu() override {
        auto* menu = new QMenu(this);
        for (CControlBar* bar : m_frame->GetControlBars()) {
            QAction* item = menu->addAction(bar->Native().AsWidget()->windowTitle());
            item->setCheckable(true);
            item->setChecked(bar->IsVisible());
            const UINT id = static_cast<UINT>(bar->GetDlgCtrlID());
            CFrameWnd* frame = m_frame;
            QObject::connect(item, &QAction::triggered, menu, [frame, id] { frame->OnCommand(id); });
        }
        return menu;
    }

private:
    CFrameWnd* m_frame;
};

// The X protocol describes no window beyond 32767 pixels a side (a larger one breaks
// the connection to the display), and OpenGL draws no viewport beyond 16384 on the
// implementations we run on: the frame never grows beyond what its view can show.
constexpr int kLargestFrameSide = 16384;

QSize LargestFrameSize(const QWidget& window) {
    const int side = static_cast<int>(kLargestFrameSide / window.devicePixelRatio());
    return {side, side};
}

QKeySequence KeyFor(const AcceleratorResource& accel) {
    int key = 0;
    switch (accel.key) {
    case VK_BACK: key = Qt::Key_Backspace; break;
    case VK_INSERT: key = Qt::Key_Insert; break;
    case VK_DELETE: key = Qt::Key_Delete; break;
    default:
        if (accel.key >= VK_F1 && accel.key <= VK_F24) key = Qt::Key_F1 + (accel.key - VK_F1);
        else key = accel.key;  // letters and digits share their codes
    }
    int modifiers = 0;
    if (accel.fVirt & FCONTROL) modifiers |= Qt::ControlModifier;
    if (accel.fVirt & FSHIFT) modifiers |= Qt::ShiftModifier;
    if (accel.fVirt & FALT) modifiers |= Qt::AltModifier;
    return QKeySequence(key | modifiers);
}

}  // namespace

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND(ID_VIEW_TOOLBAR, OnViewToolBar)
    ON_COMMAND(ID_VIEW_STATUS_BAR, OnViewStatusBar)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= WS_OVERLAPPEDWINDOW;
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDResource = nIDResource;
    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    cs.pParent = pParentWnd;
    cs.lpCreateParams = pContext;
    cs.cx = 800;
    cs.cy = 600;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    auto* window = new FrameWindow(this);
    window->setMaximumSize(LargestFrameSize(*window));
    window->resize(cs.cx, cs.cy);
    Native().Attach(window);
    if (const IconResource* icon = fw::FindIcon(nIDResource)) window->setWindowIcon(QPixmap(icon->xpm));
    LoadMenu(nIDResource);
    if (!SendCreate(cs)) return FALSE;  // the frame is gone
    SetMessageText(0u);
    LoadAccelerators(nIDResource);
    return TRUE;
}

void CFrameWnd::LoadMenu(UINT nIDResource) {
    const MenuResource* menu = fw::FindMenu(nIDResource);
    if (!menu) return;
    auto* window = static_cast<QMainWindow*>(Native().AsWidget());
    for (const MenuPopupResource& popup : menu->popups) {
        QMenu* qmenu = window->menuBar()->addMenu(QString::fromUtf8(popup.text));
        fw::FillCommandMenu(qmenu, popup, this);
    }
    new fw::MenuBarKeys(window->menuBar());
}

void CFrameWnd::LoadAccelerators(UINT nIDResource) {
    const AcceleratorTableResource* table = fw::FindAccelerators(nIDResource);
    if (!table) return;
    QWidget* window = Native().AsWidget();
    for (const AcceleratorResource& accel : table->entries) {
        auto* shortcut = new QShortcut(KeyFor(accel), window);
        shortcut->setContext(Qt::ApplicationShortcut);
        const UINT id = accel.cmd;
        // Keys reach the frame's commands only while no modal dialog is up.
        QObject::connect(shortcut, &QShortcut::activated, window, [this, id] {
            if (!QApplication::activeModalWidget()) OnCommand(id);
        });
    }
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    if (!OnCreateClient(static_cast<CCreateContext*>(lpcs->lpCreateParams))) {
        TRACE("%s", "Warning: failed to create the view of a frame.\n");
        return -1;
    }
    return 0;
}

BOOL CFrameWnd::OnCreateClient(CCreateContext* pContext) {
    if (!pContext || !pContext->m_pNewViewClass) return TRUE;
    auto* view = dynamic_cast<CView*>(pContext->m_pNewViewClass->CreateObject());
    if (!view) return FALSE;
    return view->Create(this, AFX_IDW_PANE_FIRST, pContext);  // a failed view deletes itself
}

BOOL CFrameWnd::DestroyWindow() {
    if (!IsWindow()) return FALSE;
    // Views own GL contexts on native windows inside the frame: they go first.
    for (CView* view : std::vector<CView*>(m_views)) view->DestroyWindow();
    CWinApp* app = AfxGetApp();
    const bool wasMain = app && app->m_pMainWnd == this;
    if (wasMain) app->m_pMainWnd = nullptr;
    BOOL destroyed = CWnd::DestroyWindow();  // may delete this
    if (wasMain) app->OnMainWindowGone();
    return destroyed;
}

void CFrameWnd::PostNcDestroy() { delete this; }

void CFrameWnd::OnClose() {
    // Nothing here is ever modified, so closing never asks to save.
    if (CDocument* doc = GetActiveDocument()) doc->OnCloseDocument();
    else DestroyWindow();
}

CDocument* CFrameWnd::GetActiveDocument() const { return m_pActiveView ? m_pActiveView->GetDocument() : nullptr; }

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    return fw::RouteCmdMsg({m_pActiveView, GetActiveDocument(), this, AfxGetApp()}, nID, nCode, pExtra);
}

namespace {
class EnabledProbe : public CCmdUI {
public:
    bool enabled = true;
    void Enable(BOOL bOn) override {
        CCmdUI::Enable(bOn);
        enabled = bOn != FALSE;
    }
};
}  // namespace

// Only an update handler disables a command here: one that nobody handles (an accelerator
// of a command the program lacks) is routed and quietly goes nowhere.
BOOL CFrameWnd::OnCommand(UINT nID) {
    EnabledProbe probe;
    probe.m_nID = nID;
    probe.DoUpdate(this, FALSE);
    if (!probe.enabled) {
        TRACE("Warning: not executing disabled command %d\n", nID);
        return TRUE;
    }
    return OnCmdMsg(nID, CN_COMMAND, nullptr);
}

// The frame's own views are updated; the document is the one they already show.
void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible) {
    if (!m_pActiveView && !m_views.empty()) m_pActiveView = m_views.front();
    for (CView* view : std::vector<CView*>(m_views)) view->OnInitialUpdate();
    OnUpdateFrameTitle();
    if (!bMakeVisible) return;
    QWidget* window = Native().AsWidget();
    if (!window->isVisible()) fw::FitInWorkArea(window);
    window->show();
    // A window manager activates a new window by itself; an X screen without one leaves the
    // keyboard to whatever lies under the pointer. A Wayland compositor activates it too, and
    // refuses a client's own request.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) window->activateWindow();
    // The keyboard starts in the view, where a reader finds what the program shows.
    if (m_pActiveView)
        if (auto* viewWindow = dynamic_cast<fw::ViewWindow*>(m_pActiveView->Native().AsWindow()))
            if (QWidget* holder = viewWindow->Holder()) holder->setFocus(Qt::OtherFocusReason);
}

void CFrameWnd::OnUpdateFrameTitle() {
    CDocument* doc = GetActiveDocument();
    if (!doc || !Native().AsWidget()) return;
    std::string title = doc->GetTitle();
    std::string appTitle = doc->m_pDocTemplate ? doc->m_pDocTemplate->GetDocString(CDocTemplate::windowTitle) : "";
    if (!appTitle.empty()) title += " - " + appTitle;
    Native().AsWidget()->setWindowTitle(QString::fromStdString(title));
}

void CFrameWnd::OnIdleUpdateCmdUI() {
    for (CControlBar* bar : m_controlBars)
        if (bar->IsVisible()) bar->OnUpdateCmdUI(this, TRUE);
    UpdateIdleMessage();
    for (CView* view : m_views) fw::TellViewDescription(view);
    fw::TellNotification();
}

void CFrameWnd::ShowMessage(const char* lpszText) {
    if (auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR)))
        bar->SetPaneText(0, lpszText);
}

void CFrameWnd::SetMessageText(const char* lpszText) {
    m_bIdleMessage = false;
    ShowMessage(lpszText);
}

void CFrameWnd::SetMessageText(UINT nID) {
    if (nID == 0) {
        m_bIdleMessage = true;
        UpdateIdleMessage();
        return;
    }
    const char* text = nullptr;
    if (!AfxLoadString(nID, text)) {
        TRACE("Warning: no message line prompt for ID 0x%04X.\n", nID);
        SetMessageText("");
        return;
    }
    SetMessageText(std::string(fw::StringField(text, 0)).c_str());
}

void CFrameWnd::UpdateIdleMessage() {
    if (!m_bIdleMessage) return;
    const std::string keys = KeysOfFocusedView();
    const char* text = keys.c_str();
    if (keys.empty() && !AfxLoadString(AFX_IDS_IDLEMESSAGE, text)) text = "";
    ShowMessage(text);
}

// The keyboard is the view's while the widget that holds its window has the focus, which it
// has only in the active window.
std::string CFrameWnd::KeysOfFocusedView() const {
    const auto* window = m_pActiveView ? dynamic_cast<fw::ViewWindow*>(m_pActiveView->Native().AsWindow()) : nullptr;
    const QWidget* holder = window ? window->Holder() : nullptr;
    return holder && holder->hasFocus() ? m_pActiveView->GetKeysPrompt() : std::string();
}

void CFrameWnd::AddView(CView* pView) { m_views.push_back(pView); }

void CFrameWnd::RemoveView(CView* pView) {
    std::erase(m_views, pView);
    if (m_pActiveView == pView) m_pActiveView = nullptr;
}

void CFrameWnd::AddControlBar(CControlBar* pBar) { m_controlBars.push_back(pBar); }
void CFrameWnd::RemoveControlBar(CControlBar* pBar) { std::erase(m_controlBars, pBar); }

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
    for (CControlBar* bar : m_controlBars)
        if (static_cast<UINT>(bar->GetDlgCtrlID()) == nID) return bar;
    return nullptr;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle;
    auto* window = static_cast<QMainWindow*>(Native().AsWidget());
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
}

// Through the bar's own docking, which keeps the side for its next return from floating.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT, const CRect*) {
    auto* toolbar = dynamic_cast<fw::DockingToolBar*>(pBar->Native().AsWidget());
    if (!toolbar) return;
    const DWORD style = pBar->GetBarStyle();
    toolbar->Dock(m_dwDockStyle & style & CBRS_ALIGN_ANY ? fw::FirstAreaForStyle(style) : Qt::TopToolBarArea);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
    pBar->ShowBar(bShow);
}

void CFrameWnd::ToggleBar(UINT nID) {
    if (CControlBar* bar = GetControlBar(nID)) ShowControlBar(bar, !bar->IsVisible(), FALSE);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    pCmdUI->Enable(bar != nullptr);
    pCmdUI->SetCheck(bar && bar->IsVisible());
}

void CFrameWnd::OnViewToolBar() { ToggleBar(AFX_IDW_TOOLBAR); }
void CFrameWnd::OnViewStatusBar() { ToggleBar(AFX_IDW_STATUS_BAR); }

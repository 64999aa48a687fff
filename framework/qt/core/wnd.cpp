// Windows: dispatch through the message maps, child lookup by id, enabling, capture and the
// client rectangle. A message without a handler needs nothing more here: there is no
// default window procedure behind it, and no window class or extended style.
#include "framework/wnd.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "framework/dc.h"
#include "framework/qt/platform/native.h"
#include "framework/qt/core/runtime.h"

CWnd::CWnd() : m_native(std::make_unique<fw::WndNative>()) {}

CWnd::~CWnd() {
    if (fw::MouseWindow() == this) fw::NoteMouseWindow(nullptr);
    if (GetCapture() == this) ReleaseCapture();
}

HWND CWnd::GetSafeHwnd() const { return m_native->Exists() ? const_cast<CWnd*>(this) : nullptr; }

LRESULT CWnd::Dispatch(AFX_MSG& msg) {
    // A message without a handler needs nothing of the window system here.
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(msg.message);
    return entry ? entry->pfn(*this, msg) : 0;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_MSG msg;
    msg.message = message;
    switch (message) {
    case WM_SIZE:
        msg.nType = static_cast<UINT>(wParam);
        msg.cx = static_cast<int>(static_cast<std::int16_t>(lParam & 0xFFFF));
        msg.cy = static_cast<int>(static_cast<std::int16_t>((lParam >> 16) & 0xFFFF));
        break;
    case WM_PALETTECHANGED:
        msg.pWnd = reinterpret_cast<CWnd*>(wParam);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        msg.nFlags = static_cast<UINT>(wParam);
        msg.point = CPoint(static_cast<std::int16_t>(lParam & 0xFFFF),
                           static_cast<std::int16_t>((lParam >> 16) & 0xFFFF));
        break;
    case WM_COMMAND:
        return OnCmdMsg(static_cast<UINT>(wParam & 0xFFFF), CN_COMMAND, nullptr);
    default:
        break;
    }
    return Dispatch(msg);
}

BOOL CWnd::SendCreate(CREATESTRUCT& cs) {
    AFX_MSG msg;
    msg.message = WM_CREATE;
    msg.lpcs = &cs;
    if (Dispatch(msg) != -1) return TRUE;
    // A window whose creation is refused still receives its destroy message.
    DestroyWindow();
    return FALSE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_native->Exists()) return FALSE;
    AFX_MSG msg;
    msg.message = WM_DESTROY;
    Dispatch(msg);
    if (GetCapture() == this) ReleaseCapture();
    m_native->Destroy();
    PostNcDestroy();  // may delete this
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::EnableWindow(BOOL bEnable) {
    BOOL wasDisabled = !IsWindowEnabled();
    if (QWidget* w = m_native->AsWidget()) w->setEnabled(bEnable);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    QWidget* w = m_native->AsWidget();
    return w ? w->isEnabled() : TRUE;
}

BOOL CWnd::IsWindowVisible() const { return m_native->IsVisible(); }

CWnd* CWnd::GetDlgItem(int nID) const {
    auto it = m_native->children.find(nID);
    return it == m_native->children.end() ? nullptr : it->second;
}

void CWnd::SetWindowText(const char* lpszString) {
    QWidget* w = m_native->AsWidget();
    if (!w) return;
    const QString text = QString::fromUtf8(lpszString);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else
        w->setWindowTitle(text);
}

void CWnd::Invalidate(BOOL) {
    if (auto* hooks = fw::TestHooks()) ++hooks->repaintRequests;
    m_native->RequestRepaint();
}

void CWnd::SetCapture() {
    // A window that holds the capture gets the mouse wherever the pointer goes. Where only
    // presses grab the pointer, or the window system refuses the grab, the press that
    // starts the gesture has grabbed it already, for as long as the gesture lasts.
    if (!fw::OnlyPressesGrabThePointer()) m_native->GrabMouse(true);
    fw::NoteMouseWindow(this);
    fw::SetCaptureWindow(this);
}

void CWnd::GetClientRect(CRect* rect) const {
    const QSize size = m_native->ClientSize();
    *rect = CRect(0, 0, size.width(), size.height());
}

void CWnd::ClientToScreen(CPoint* point) const {
    const QPoint screen = m_native->ClientToScreen(QPoint(point->x, point->y));
    *point = CPoint(screen.x(), screen.y());
}

int CWnd::OnCreate(LPCREATESTRUCT) { return 0; }
void CWnd::OnDestroy() {}
void CWnd::OnSize(UINT, int, int) {}
BOOL CWnd::OnEraseBkgnd(CDC*) { return FALSE; }
void CWnd::OnMouseMove(UINT, CPoint) {}
void CWnd::OnKeyDown(UINT, UINT, UINT) {}
void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnLButtonDblClk(UINT, CPoint) {}
void CWnd::OnContextMenu(CWnd*, CPoint) {}
void CWnd::OnPaletteChanged(CWnd*) {}
BOOL CWnd::OnQueryNewPalette() { return FALSE; }

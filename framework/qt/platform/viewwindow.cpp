#include "framework/qt/platform/viewwindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

#include "framework/frame.h"
#include "framework/input.h"
#include "framework/qt/platform/native.h"
#include "framework/qt/platform/surfaceinput.h"
#include "framework/view.h"

namespace fw {

// The frame's window keeps the window system's keyboard: a native child window that took it
// would hear every key itself, and the frame's focus chain, its menus and its toolbar none.
// Where the keyboard follows a click, a click on this window's own surface would take it
// from the frame (and Qt would draw the frame's title inactive from then on): there the
// surface takes no input at all, the pointer's events land on the frame's surface, and the
// holder hands them on here.
ViewWindow::ViewWindow(CView* view) : m_view(view), m_pointerThroughHolder(KeyboardFollowsTheClick()) {
    setSurfaceType(QSurface::OpenGLSurface);
    setFlag(Qt::WindowDoesNotAcceptFocus);
}

void ViewWindow::SetHolder(QWidget* holder) {
    m_holder = holder;
    holder->installEventFilter(this);
    if (m_pointerThroughHolder) holder->setMouseTracking(true);
}

// Qt's window container hands the keyboard on to the window it holds as it takes the focus;
// the holder keeps it instead, and the view hears the keys it is given.
bool ViewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_holder) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (SendContextMenuKey(static_cast<QKeyEvent*>(event))) return true;
        SendKeyDown(static_cast<QKeyEvent*>(event));
        return false;
    case QEvent::FocusIn:
        UpdateKeysPrompt();
        return true;
    case QEvent::FocusOut:
        UpdateKeysPrompt();
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Leave:
        // The holder covers this window exactly, so a position in one is the same in the other.
        if (!m_pointerThroughHolder) return false;
        QCoreApplication::sendEvent(this, event);
        return true;
    default:
        return false;
    }
}

namespace {

// The keys the view has handlers for. Tab never reaches it, so that it always moves the
// focus on, and nor does a key held with Alt, which belongs to the menus.
UINT VirtualKeyOf(const QKeyEvent& event) {
    if (event.modifiers() & Qt::AltModifier) return 0;
    switch (event.key()) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_F2:
        return VK_F2;
    default:
        return 0;
    }
}

}  // namespace

// The Menu key and Shift+F10 ask for the view's menu where the keyboard is, which the view
// alone knows: the point is (-1, -1).
bool ViewWindow::SendContextMenuKey(const QKeyEvent* event) {
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (!menuKey && !shiftF10) return false;
    AFX_MSG msg;
    msg.message = WM_CONTEXTMENU;
    msg.pWnd = m_view;
    msg.point = CPoint(-1, -1);
    m_view->Dispatch(msg);
    return true;
}

// The message pane names the view's keys while it has the keyboard.
void ViewWindow::UpdateKeysPrompt() {
    if (CFrameWnd* frame = m_view->GetParentFrame()) frame->UpdateIdleMessage();
}

// The key goes on to Qt's own handling all the same, as it did before the view heard it.
void ViewWindow::SendKeyDown(const QKeyEvent* event) {
    AFX_MSG msg;
    msg.message = WM_KEYDOWN;
    msg.nChar = VirtualKeyOf(*event);
    msg.nRepCnt = 1;
    if (msg.nChar != 0) m_view->Dispatch(msg);
}

bool ViewWindow::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        m_view->OnPaint(false);
        return true;
    }
    if (event->type() == QEvent::Leave) NotePointerLeft(m_view);
    // The pointer lies over the holder's surface, whose cursor is the one shown.
    if (event->type() == QEvent::CursorChange && m_holder && m_pointerThroughHolder) m_holder->setCursor(cursor());
    return QWindow::event(event);
}

void ViewWindow::exposeEvent(QExposeEvent*) {
    const bool shownAnew = isExposed() && !m_exposed;
    m_exposed = isExposed();
    if (!m_exposed) return;
    // Qt's own flag for it does not reach a Wayland surface, and Qt makes the surface anew
    // each time it shows the window again: the new one is told once, not at every expose.
    if (shownAnew && m_pointerThroughHolder) RefuseSurfaceInput(this);
    m_view->OnPaint(true);
}

void ViewWindow::resizeEvent(QResizeEvent*) {
    const qreal ratio = devicePixelRatio();
    AFX_MSG msg;
    msg.message = WM_SIZE;
    msg.cx = qRound(width() * ratio);
    msg.cy = qRound(height() * ratio);
    m_view->Dispatch(msg);
}

// X11 gives the window that took a press every pointer event until the release, but the
// view counts on hearing the mouse outside its client area only while it holds the capture.
bool ViewWindow::Hears(CPoint point) const {
    if (GetCapture() == m_view) return true;
    CRect client;
    m_view->GetClientRect(&client);
    return client.PtInRect(point);
}

void ViewWindow::SendMouse(unsigned message, QMouseEvent* event) {
    const qreal ratio = devicePixelRatio();
    const QPointF pos = event->position() * ratio;
    AFX_MSG msg;
    msg.message = message;
    msg.pWnd = m_view;
    msg.point = CPoint(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
    if (!Hears(msg.point)) return;
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton) msg.nFlags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) msg.nFlags |= MK_RBUTTON;
    if (event->modifiers() & Qt::ShiftModifier) msg.nFlags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier) msg.nFlags |= MK_CONTROL;
    NoteMouseWindow(m_view);
    // The window class's cursor comes back on every move unless the class has none.
    if (message == WM_MOUSEMOVE)
        if (HCURSOR classCursor = m_view->Native().classCursor) SetCursor(classCursor);
    // The menu's point is on the screen.
    if (message == WM_CONTEXTMENU) m_view->ClientToScreen(&msg.point);
    m_view->Dispatch(msg);
}

void ViewWindow::mouseMoveEvent(QMouseEvent* event) { SendMouse(WM_MOUSEMOVE, event); }

void ViewWindow::mousePressEvent(QMouseEvent* event) {
    if (m_holder) {
        // With no window manager to do it, a click activates the frame.
        if (!m_holder->isActiveWindow()) m_holder->activateWindow();
        m_holder->setFocus(Qt::MouseFocusReason);
    }
    if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONDOWN, event);
}

// The right button's release asks for the view's menu, as on the desktops that open a
// menu once the button is let go.
void ViewWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONUP, event);
    if (event->button() == Qt::RightButton) SendMouse(WM_CONTEXTMENU, event);
}

void ViewWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONDBLCLK, event);
}

// Keys reach this window only when the window system sends them here rather than to the
// frame (an X screen with no window manager sends them to the window under the pointer):
// they go to the frame's window, which hands them to an open menu or the widget that holds
// the focus, as in an active frame.
void ViewWindow::SendKey(QKeyEvent* event) {
    if (m_holder) QCoreApplication::sendEvent(m_holder->window()->windowHandle(), event);
}

void ViewWindow::keyPressEvent(QKeyEvent* event) { SendKey(event); }
void ViewWindow::keyReleaseEvent(QKeyEvent* event) { SendKey(event); }

}  // namespace fw

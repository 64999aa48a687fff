/*
 * Boots the whole application inside the calling process, feeds it commands and mouse events, and
 * reads back its state, matrices and pictures. No pointer to a window is kept: the accessors start
 * from theApp.m_pMainWnd at each call and go through Frame() to View(), so they need a live frame.
 * Mouse input goes through QTest or, under direct delivery, through SendMouse(), which tracks the
 * held buttons in m_held. Command() ends with an idle pass but the mouse calls do not, so a caller
 * runs Idle() or Settle() before reading what that pass updates.
 */
#include "harness/korva_session.h"

#include <GL/gl.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <stdexcept>

#include "app/korva.h"
#include "app/korvadoc.h"
#include "app/mainfrm.h"
#include "framework/qt/core/idle.h"
#include "framework/qt/platform/native.h"
#include "harness/screen.h"
#include "view/korvaview.h"

KorvaSession::KorvaSession(Delivery delivery, Compositor compositor) : m_delivery(delivery) {
    // A compositor draws its pointer into the output, where the view's pictures are read.
    const bool kiosk = OnWayland() && compositor == Compositor::Kiosk;
    // Parked before the frame exists, so that the frame opens under the pointer; the underMouse()
    // wait below depends on that.
    if (kiosk) ParkPointerInCorner();
    // InitNames() has to come first, since the next line reads m_pszExeName.
    theApp.InitNames(QCoreApplication::applicationFilePath().toLocal8Bit().constData());
    QCoreApplication::setApplicationName(QString::fromUtf8(theApp.m_pszExeName));
    if (!theApp.InitInstance() || !theApp.m_pMainWnd) throw std::runtime_error("the main frame was not created");
    if (!QTest::qWaitForWindowExposed(ViewWindow(), 30000))
        throw std::runtime_error("the view never showed within 30 s");
    // The desktop shell starts its pointer once its panel shows, after the kiosk's moment.
    if (OnWayland() && !kiosk) ParkPointerInCorner();
    // The compositor tells the frame that the pointer is over it when it pleases; heard later,
    // it would tell the view that the pointer has left it, in the middle of a test's moves.
    if (kiosk && !QTest::qWaitFor([this] { return Window()->underMouse(); }, 20000))
        throw std::runtime_error("the compositor never put the pointer over the frame");
    Settle();
}

// The frame closes before ExitInstance(), and the last event pass handles what both have posted.
// Frame() is null when the main window is already gone, and the close is then skipped.
KorvaSession::~KorvaSession() {
    if (auto* frame = Frame()) frame->OnClose();
    theApp.ExitInstance();
    QCoreApplication::processEvents();
}

CMainFrame* KorvaSession::Frame() const { return dynamic_cast<CMainFrame*>(theApp.m_pMainWnd); }
CKorvaView* KorvaSession::View() const { return dynamic_cast<CKorvaView*>(Frame()->GetActiveView()); }
ViewState KorvaSession::State() const { return ViewState(View()); }
CKorvaDoc* KorvaSession::Doc() const { return View()->GetDocument(); }
QMainWindow* KorvaSession::Window() const { return qobject_cast<QMainWindow*>(Frame()->Native().AsWidget()); }
QWindow* KorvaSession::ViewWindow() const { return View()->Native().AsWindow(); }
QToolBar* KorvaSession::ToolBar() const { return Window()->findChild<QToolBar*>("toolbar"); }

// An action without numeric data counts as 0, so an id of 0 can match one; an id that no action
// carries gives null.
QAction* KorvaSession::ToolBarAction(unsigned id) const {
    for (QAction* action : ToolBar()->actions())
        if (action->data().toUInt() == id) return action;
    return nullptr;
}

std::string KorvaSession::MessageText() const {
    return static_cast<CStatusBar*>(Frame()->GetControlBar(AFX_IDW_STATUS_BAR))->GetPaneText(0);
}

std::string KorvaSession::StatusText() const {
    return static_cast<CStatusBar*>(Frame()->GetControlBar(AFX_IDW_STATUS_BAR))->GetPaneText(1);
}

// The frame routes a click's command the same way whether its bar shows or not; a
// command whose update handler disables it is refused there, as its button would be.
void KorvaSession::Command(UINT id) const {
    Frame()->OnCommand(id);
    Idle();
}

// The command flips the state, so it is sent only when the state differs from the one wanted.
// Nothing is checked afterwards: a refused command leaves the state as it was.
void KorvaSession::Turn(UINT id, bool on) const {
    if (CommandStateOf(id, State().Settings()).bChecked != on) Command(id);
}

void KorvaSession::Move(QPoint point) const {
    if (m_delivery == Delivery::Direct)
        SendMouse(QEvent::MouseMove, point, Qt::NoButton);
    else
        QTest::mouseMove(ViewWindow(), point);
}

void KorvaSession::Press(QPoint point) const {
    if (m_delivery == Delivery::Direct)
        SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
    else
        QTest::mousePress(ViewWindow(), Qt::LeftButton, {}, point);
}

void KorvaSession::Release(QPoint point) const {
    if (m_delivery == Delivery::Direct)
        SendMouse(QEvent::MouseButtonRelease, point, Qt::LeftButton);
    else
        QTest::mouseRelease(ViewWindow(), Qt::LeftButton, {}, point);
}

void KorvaSession::Click(QPoint point) const {
    Press(point);
    Release(point);
}

// The start itself is not sent. Multiplying before dividing makes the last step exact: from x 0 to
// 10 in 4 steps gives 3, 5, 8, 10, as QPoint rounds each quotient.
void KorvaSession::MoveAlong(QPoint from, QPoint to, int steps) const {
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * i / steps);
}

// At a ratio of 1.5, device pixel (100, 50) becomes about (66.67, 33.33); QPointF keeps the
// fraction that a QPoint would round away.
void KorvaSession::MoveOverDevicePixel(QPoint device) const {
    SendMouse(QEvent::MouseMove, QPointF(device) / ViewWindow()->devicePixelRatio(), Qt::NoButton);
}

KorvaSession::ReadyMove::ReadyMove(QWindow* window, std::unique_ptr<QMouseEvent> event)
    : m_window(window), m_event(std::move(event)) {}

void KorvaSession::ReadyMove::Send() const { QCoreApplication::sendEvent(m_window, m_event.get()); }

// The held buttons are fixed here, so a press or release made before Send() does not show in the
// event.
KorvaSession::ReadyMove KorvaSession::ReadyMoveTo(QPoint point) const {
    return {ViewWindow(), MouseEvent(QEvent::MouseMove, point, Qt::NoButton)};
}

// m_held changes before the event is built because Qt's buttons() includes the button on its press
// and leaves it out on its release. sendEvent() does not take ownership; the temporary lives until
// it returns.
void KorvaSession::SendMouse(QEvent::Type type, QPointF point, Qt::MouseButton button) const {
    if (type == QEvent::MouseButtonPress) m_held |= button;
    if (type == QEvent::MouseButtonRelease) m_held &= ~button;
    QCoreApplication::sendEvent(ViewWindow(), MouseEvent(type, point, button).get());
}

std::unique_ptr<QMouseEvent> KorvaSession::MouseEvent(QEvent::Type type, QPointF point, Qt::MouseButton button) const {
    return std::make_unique<QMouseEvent>(type, point, point, ViewWindow()->mapToGlobal(point), button, m_held,
                                         Qt::NoModifier);
}

void KorvaSession::Idle() const { fw::RunIdleNow(); }

void KorvaSession::Settle(int milliseconds) const {
    QTest::qWait(milliseconds);
    Idle();
}

// The chrome is measured again on each attempt, since it can change with the frame's width. With a
// frame of 820 by 700 around a view of 800 by 600 it is 20 by 100, so a wanted 400 by 300 makes
// the frame 420 by 400. A wait that times out ends the attempts, and the size is read once more
// after settling.
bool KorvaSession::ResizeView(int width, int height) const {
    QWindow* view = ViewWindow();
    QWidget* frame = Window();
    frame->move(0, 0);
    const QSize wanted(width, height);
    for (int attempt = 0; attempt < 3 && view->size() != wanted; ++attempt) {
        const QSize chrome = frame->size() - view->size();
        frame->resize(chrome + wanted);
        if (!QTest::qWaitFor([&] { return view->size() == wanted; }, 5000)) break;
    }
    Settle();
    return view->size() == wanted;
}

void KorvaSession::WithContext(const std::function<void()>& work) const {
    const CKorvaView::CurrentContext context(View());
    if (!context.IsCurrent()) throw std::runtime_error("the view's context could not be made current");
    work();
}

Matrix KorvaSession::Modelview() const { return ToMatrix(Transform().modelview); }

Matrix KorvaSession::Projection() const { return ToMatrix(Transform().projection); }

std::array<int, 4> KorvaSession::Viewport() const {
    const WindowTransform t = Transform();
    return {t.viewport[0], t.viewport[1], t.viewport[2], t.viewport[3]};
}

// Modelview(), Projection() and Viewport() each come here and make the context current anew; call
// this once when the values must belong together.
WindowTransform KorvaSession::Transform() const {
    WindowTransform t{};
    WithContext([&] { t = ReadWindowTransform(); });
    return t;
}

// On Wayland the picture from before the paint is what lets SettledScreenPicture() tell the new
// frame from the old one still on screen.
QImage KorvaSession::Grab() const {
    QWindow* window = ViewWindow();
    const QImage before = OnWayland() ? ScreenPicture(ScreenRectOf(window)) : QImage();
    View()->OnPaint(false);
    QCoreApplication::processEvents();
    if (!OnWayland()) return window->screen()->grabWindow(window->winId()).toImage();
    return SettledScreenPicture(ScreenRectOf(window), before);
}

// With no earlier picture to differ from, two equal reads in a row are enough on Wayland.
QImage KorvaSession::Shown() const {
    QWindow* window = ViewWindow();
    if (!OnWayland()) return window->screen()->grabWindow(window->winId()).toImage();
    return SettledScreenPicture(ScreenRectOf(window));
}

void KorvaSession::PaintAndFinish() const {
    View()->OnPaint(false);
    WithContext([] { glFinish(); });
}

// The tolerance is inclusive and applies to each channel by itself: with 3, a wanted 100 accepts
// 97 to 103. Alpha is ignored.
bool NearColor(QRgb pixel, int r, int g, int b, int tolerance) {
    return std::abs(qRed(pixel) - r) <= tolerance && std::abs(qGreen(pixel) - g) <= tolerance &&
           std::abs(qBlue(pixel) - b) <= tolerance;
}

/*
 * Runs the application inside the test process and reads back what it holds and shows. The
 * constructor starts theApp and waits for its view; the destructor closes the frame and ends the
 * instance. The accessors look everything up from theApp at each call, so they follow the
 * program's present state. OpenGL reads go through WithContext, while pictures come from a window
 * grab or, on Wayland, from the screen.
 */
#include "support/korva_session.h"

#include <GL/gl.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <stdexcept>

#include "app/korva.h"
#include "app/korvadoc.h"
#include "app/mainfrm.h"
#include "framework/idle.h"
#include "framework/native.h"
#include "support/screen.h"
#include "view/korvaview.h"

KorvaSession::KorvaSession() {
    // A compositor draws its pointer into the output, where the view's pictures are read.
    if (OnWayland()) MovePointerTo(ScreenCorner());
    theApp.InitNames(QCoreApplication::applicationFilePath().toLocal8Bit().constData());
    theApp.InitInstance();
    if (!theApp.m_pMainWnd) throw std::runtime_error("the main frame was not created");
    if (!QTest::qWaitForWindowExposed(ViewWindow(), 5000)) throw std::runtime_error("the view never showed");
    // The compositor tells the frame that the pointer is over it when it pleases; heard later,
    // it would tell the view that the pointer has left it, in the middle of a test's moves.
    if (OnWayland() && !QTest::qWaitFor([this] { return Window()->underMouse(); }, 2000))
        throw std::runtime_error("the compositor never put the pointer over the frame");
    Settle();
}

KorvaSession::~KorvaSession() {
    // Without a main frame there is nothing to close, and only the instance is ended.
    if (auto* frame = Frame()) frame->OnClose();
    theApp.ExitInstance();
    QCoreApplication::processEvents();
}

CMainFrame* KorvaSession::Frame() const { return dynamic_cast<CMainFrame*>(theApp.m_pMainWnd); }
// Each lookup builds on the one before: View needs a frame, and Doc needs an active view of this
// class.
CKorvaView* KorvaSession::View() const { return dynamic_cast<CKorvaView*>(Frame()->GetActiveView()); }
CKorvaDoc* KorvaSession::Doc() const { return View()->GetDocument(); }
QMainWindow* KorvaSession::Window() const { return qobject_cast<QMainWindow*>(Frame()->Native().AsWidget()); }
QWindow* KorvaSession::ViewWindow() const { return View()->Native().AsWindow(); }
QToolBar* KorvaSession::ToolBar() const { return Window()->findChild<QToolBar*>("toolbar"); }

// Finds the action by the number in its data, and returns null when none matches. An action
// without data reads as 0, so 0 is no useful id.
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

void KorvaSession::Idle() const { fw::RunIdleNow(); }

void KorvaSession::Settle(int milliseconds) const {
    // Events come first, as the idle pass has to see what they changed.
    QTest::qWait(milliseconds);
    Idle();
}

// No context is current afterwards, even if one was before. A call nested inside work would
// therefore leave the rest of the outer work without a context. The device context lives until the
// function returns, so it outlasts the release.
void KorvaSession::WithContext(const std::function<void()>& work) const {
    CClientDC dc(View());
    wglMakeCurrent(dc.m_hDC, View()->m_hGLRC);
    work();
    wglMakeCurrent(nullptr, nullptr);
}

std::array<double, 16> KorvaSession::Modelview() const {
    std::array<double, 16> m{};
    // OpenGL stores matrices column by column, so the translation is in m[12] to m[14].
    WithContext([&] { glGetDoublev(GL_MODELVIEW_MATRIX, m.data()); });
    return m;
}

std::array<double, 16> KorvaSession::Projection() const {
    std::array<double, 16> m{};
    WithContext([&] { glGetDoublev(GL_PROJECTION_MATRIX, m.data()); });
    return m;
}

std::array<int, 4> KorvaSession::Viewport() const {
    std::array<int, 4> v{};
    WithContext([&] { glGetIntegerv(GL_VIEWPORT, v.data()); });
    return v;
}

QImage KorvaSession::Grab() const {
    QWindow* window = ViewWindow();
    // The old picture has to be taken before painting; SettledScreenPicture receives it along with
    // the place to read.
    const QImage before = OnWayland() ? ScreenPicture(ScreenRectOf(window)) : QImage();
    View()->OnPaint(false);
    QCoreApplication::processEvents();
    if (!OnWayland()) return window->screen()->grabWindow(window->winId()).toImage();
    return SettledScreenPicture(ScreenRectOf(window), before);
}

QImage KorvaSession::Shown() const {
    QWindow* window = ViewWindow();
    if (!OnWayland()) return window->screen()->grabWindow(window->winId()).toImage();
    return SettledScreenPicture(ScreenRectOf(window));
}

// Compares each channel by itself and ignores alpha; the limit is included, so with tolerance 3 a
// red of 200 accepts 197 to 203.
bool NearColor(QRgb pixel, int r, int g, int b, int tolerance) {
    return std::abs(qRed(pixel) - r) <= tolerance && std::abs(qGreen(pixel) - g) <= tolerance &&
           std::abs(qBlue(pixel) - b) <= tolerance;
}

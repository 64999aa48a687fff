/*
 * Runs the program through the global theApp and reaches its frame, view, document and Qt windows
 * afresh from theApp.m_pMainWnd on each call, so no pointer is kept here that a closed window
 * could leave dangling. The constructor must succeed before anything else is used. ResizeView and
 * Command end in Settle, which pumps Qt's events and then runs the idle pass; SendMouse and
 * PaintAndFinish return without pumping, so work they post stays queued until a later Settle.
 */
#include "support/korva_in_process.h"

#include <GL/gl.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <stdexcept>

#include "app/korva.h"
#include "app/korvadoc.h"
#include "app/mainfrm.h"
#include "framework/idle.h"
#include "framework/native.h"
#include "view/korvaview.h"

namespace {

bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more, so a condition that came true during the last pump still counts although
    // the time is up.
    return done();
}

}  // namespace

KorvaInProcess::KorvaInProcess(const char* argv0) {
    theApp.InitNames(argv0);
    // InitNames has to come first, since it sets m_pszExeName.
    QCoreApplication::setApplicationName(QString::fromUtf8(theApp.m_pszExeName));
    // A throw here or below leaves the object unconstructed, so the destructor, and with it
    // ExitInstance, does not run.
    if (!theApp.InitInstance() || !theApp.m_pMainWnd) throw std::runtime_error("the main frame was not created");
    if (!WaitFor([this] { return ViewWindow()->isExposed(); })) throw std::runtime_error("the view never showed");
    FrameWidget()->move(0, 0);
    Settle();
}

KorvaInProcess::~KorvaInProcess() {
    // The frame may be gone already; the cast of a null m_pMainWnd then gives null and only the
    // application is shut down.
    if (auto* frame = Frame()) frame->OnClose();
    theApp.ExitInstance();
    QCoreApplication::processEvents();
}

CMainFrame* KorvaInProcess::Frame() const { return dynamic_cast<CMainFrame*>(theApp.m_pMainWnd); }
// The accessors from here down dereference the frame, and some the view, unchecked: they need a
// live main frame whose active view is a CKorvaView.
CKorvaView* KorvaInProcess::View() const { return dynamic_cast<CKorvaView*>(Frame()->GetActiveView()); }
CKorvaDoc* KorvaInProcess::Doc() const { return View()->GetDocument(); }
QWidget* KorvaInProcess::FrameWidget() const { return Frame()->Native().AsWidget(); }
QWindow* KorvaInProcess::ViewWindow() const { return View()->Native().AsWindow(); }

bool KorvaInProcess::ResizeView(int width, int height) const {
    QWindow* view = ViewWindow();
    QWidget* frame = FrameWidget();
    const QSize wanted(width, height);
    for (int attempt = 0; attempt < 3 && view->size() != wanted; ++attempt) {
        // What surrounds the view is measured again on each attempt, as a resize may change it.
        // With a frame of 820 by 700 around a view of 800 by 600 it is 20 by 100, so a wanted 640
        // by 480 asks for a frame of 660 by 580.
        const QSize chrome = frame->size() - view->size();
        frame->resize(chrome + wanted);
        WaitFor([&] { return view->size() == wanted; });
    }
    Settle();
    return view->size() == wanted;
}

void KorvaInProcess::Command(UINT id) const {
    Frame()->OnCommand(id);
    Settle();
}

void KorvaInProcess::Settle() const {
    // Several passes, because handling one event can post others; the idle pass comes last and
    // sees the state they leave.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    fw::RunIdleNow();
}

void KorvaInProcess::SendMouse(Mouse what, int x, int y, bool leftHeld) const {
    // Indexed by the Mouse enumerator's value, so the order must match Move, Press, Release.
    static const QEvent::Type kTypes[] = {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
    QWindow* window = ViewWindow();
    const QPointF local(x, y);
    // Qt reports no causing button for a move; a button held during a drag is told by leftHeld
    // alone.
    const Qt::MouseButton button = what == Mouse::Move ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(kTypes[static_cast<int>(what)], local, local, window->mapToGlobal(local), button,
                      leftHeld ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

void KorvaInProcess::PaintAndFinish() const {
    CKorvaView* view = View();
    view->OnPaint(false);
    CClientDC dc(view);
    // glFinish acts on the current context only, so the view's must be current before it is
    // called.
    wglMakeCurrent(dc.m_hDC, view->m_hGLRC);
    glFinish();
    wglMakeCurrent(nullptr, nullptr);
}

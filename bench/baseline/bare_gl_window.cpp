/*
 * Opens a plain Qt window with its own OpenGL context and leaves binding, drawing and presenting
 * to the caller. The constructor creates the native window and the context from the same format,
 * so that the two fit together. ShowAt and ResizeTo then wait for the window system, bind the
 * context and set the viewport. Drawing can follow either of them directly, because the context
 * stays bound until Release.
 */
#include "baseline/bare_gl_window.h"

#include <GL/gl.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSurfaceFormat>
#include <functional>

namespace {

// The same pixel format the view asks for: 8 bits per colour channel, no alpha,
// 32 depth bits or the closest the driver has, double-buffered.
QSurfaceFormat ViewLikeFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(32);
    format.setStencilBufferSize(0);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

// Runs the event loop in slices of up to 10 ms until the condition holds or about five seconds
// have passed. A timeout is not reported, which is why ShowAt asks isExposed again for its result.
void WaitFor(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

BareGlWindow::BareGlWindow() {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(ViewLikeFormat());
    create();
    m_context.setFormat(ViewLikeFormat());
    m_context.create();
}

bool BareGlWindow::ShowAt(int x, int y, int width, int height) {
    setGeometry(x, y, width, height);
    show();
    WaitFor([this] { return isExposed(); });
    MakeCurrent();
    glViewport(0, 0, width, height);
    return isExposed();
}

void BareGlWindow::ResizeTo(int width, int height) {
    resize(width, height);
    WaitFor([this, width, height] { return size() == QSize(width, height); });
    MakeCurrent();
    glViewport(0, 0, width, height);
}

void BareGlWindow::MakeCurrent() { m_context.makeCurrent(this); }

void BareGlWindow::Release() { m_context.doneCurrent(); }

void BareGlWindow::Present() {
    m_context.swapBuffers(this);
    glFinish();
}

void BareGlWindow::mouseMoveEvent(QMouseEvent*) {
    if (m_onMouseMove) m_onMouseMove();
}

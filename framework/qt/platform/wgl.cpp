// Pixel formats and rendering contexts on QOpenGLContext: the descriptor's colour, alpha,
// depth, stencil and buffering are honoured; the layer, accumulation and auxiliary-buffer
// fields are ignored, since Qt's surface formats have nothing to carry them.
#include "framework/wgl.h"

#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <algorithm>
#include <vector>

#include "framework/qt/platform/native.h"
#include "framework/qt/core/runtime.h"
#include "framework/testing/probes.h"
#include "framework/testing/hooks.h"

// Qt's context, knowing the device context it was last made current on.
struct BoundContext : QOpenGLContext {
    HDC dc = nullptr;
};

// A context belongs to the window it was made for: one whose deletion failed goes with it.
struct HGLRC__ : QObject {
    explicit HGLRC__(QWindow* forWindow) : QObject(forWindow), window(forWindow) {
        if (auto* hooks = fw::TestHooks()) ++hooks->liveContexts;
    }
    ~HGLRC__() override {
        if (QOpenGLContext::currentContext() == &context) context.doneCurrent();
        if (auto* hooks = fw::TestHooks()) --hooks->liveContexts;
    }
    HGLRC__(const HGLRC__&) = delete;
    HGLRC__& operator=(const HGLRC__&) = delete;

    BoundContext context;
    QWindow* window;
};

namespace {

// Outside the runtime: the last error is per thread by definition, as the platform's is.
thread_local DWORD g_lastError = 0;

QWindow* WindowOf(HDC hdc) { return hdc && hdc->owner ? hdc->owner->Native().AsWindow() : nullptr; }

bool Failed(fw::testing::Fault fault) {
    DWORD code = 0;
    if (!fw::testing::Injected(fault, &code)) return false;
    SetLastError(code);
    return true;
}

// The driver offers what it has; asking for the descriptor's sizes lets it pick the
// closest match.
QSurfaceFormat FormatFor(const PIXELFORMATDESCRIPTOR& pfd) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    const int channel = pfd.cColorBits >= 24 ? 8 : pfd.cColorBits / 3;
    format.setRedBufferSize(channel);
    format.setGreenBufferSize(channel);
    format.setBlueBufferSize(channel);
    format.setAlphaBufferSize(pfd.cAlphaBits);
    format.setDepthBufferSize(pfd.cDepthBits);
    format.setStencilBufferSize(pfd.cStencilBits);
    format.setSwapBehavior((pfd.dwFlags & PFD_DOUBLEBUFFER) ? QSurfaceFormat::DoubleBuffer
                                                            : QSurfaceFormat::SingleBuffer);
    return format;
}

}  // namespace

DWORD GetLastError() { return g_lastError; }
void SetLastError(DWORD dwErrCode) { g_lastError = dwErrCode; }

int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* ppfd) {
    if (Failed(fw::testing::Fault::ChoosePixelFormat)) return 0;
    if (!WindowOf(hdc) || !ppfd || ppfd->nSize != sizeof(PIXELFORMATDESCRIPTOR) ||
        !(ppfd->dwFlags & PFD_SUPPORT_OPENGL) || ppfd->iPixelType != PFD_TYPE_RGBA) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The same descriptor chooses the same format again.
    std::vector<QSurfaceFormat>& formats = hdc->formats;
    const QSurfaceFormat format = FormatFor(*ppfd);
    auto chosen = std::find(formats.begin(), formats.end(), format);
    if (chosen == formats.end()) chosen = formats.insert(formats.end(), format);
    return static_cast<int>(chosen - formats.begin()) + 1;
}

BOOL SetPixelFormat(HDC hdc, int iPixelFormat, const PIXELFORMATDESCRIPTOR*) {
    if (Failed(fw::testing::Fault::SetPixelFormat)) return FALSE;
    QWindow* window = WindowOf(hdc);
    if (!window || iPixelFormat < 1 || iPixelFormat > static_cast<int>(hdc->formats.size())) {
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return FALSE;
    }
    if (hdc->pixelFormat != 0) {  // a window's pixel format is set once
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return FALSE;
    }
    window->setSurfaceType(QSurface::OpenGLSurface);
    window->setFormat(hdc->formats[static_cast<std::size_t>(iPixelFormat - 1)]);
    if (!fw::testing::Injected(fw::testing::Fault::NativeWindow)) window->create();
    if (!window->handle()) {
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return FALSE;
    }
    hdc->pixelFormat = iPixelFormat;
    return TRUE;
}

HGLRC wglCreateContext(HDC hdc) {
    if (Failed(fw::testing::Fault::CreateContext)) return nullptr;
    QWindow* window = WindowOf(hdc);
    if (!window || hdc->pixelFormat == 0) {
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return nullptr;
    }
    auto* rc = new HGLRC__(window);
    rc->context.setFormat(window->requestedFormat());
    if (fw::testing::Injected(fw::testing::Fault::NativeContext) || !rc->context.create()) {
        delete rc;
        SetLastError(ERROR_INVALID_OPERATION);
        return nullptr;
    }
    return rc;
}

BOOL wglMakeCurrent(HDC hdc, HGLRC hglrc) {
    if (!hglrc) {
        if (QOpenGLContext* current = QOpenGLContext::currentContext()) current->doneCurrent();
        return TRUE;
    }
    if (Failed(fw::testing::Fault::MakeCurrent)) return FALSE;
    QWindow* window = WindowOf(hdc);
    if (!window || !window->handle()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!hglrc->context.makeCurrent(window)) {
        SetLastError(ERROR_INVALID_OPERATION);
        return FALSE;
    }
    hglrc->context.dc = hdc;
    return TRUE;
}

HDC wglGetCurrentDC() {
    const auto* current = dynamic_cast<const BoundContext*>(QOpenGLContext::currentContext());
    return current ? current->dc : nullptr;
}

BOOL wglDeleteContext(HGLRC hglrc) {
    if (!hglrc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (Failed(fw::testing::Fault::DeleteContext)) return FALSE;
    delete hglrc;
    return TRUE;
}

BOOL SwapBuffers(HDC hdc) {
    if (Failed(fw::testing::Fault::SwapBuffers)) return FALSE;
    QWindow* window = WindowOf(hdc);
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (!window || !current || current->surface() != window) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Swapping an unexposed window is undefined in Qt; there is nothing to show yet.
    if (window->isExposed()) current->swapBuffers(window);
    return TRUE;
}

namespace fw {

ContextInfo DescribeContext(HGLRC hglrc) {
    const QSurfaceFormat f = hglrc->context.format();
    return {f.redBufferSize(), f.greenBufferSize(), f.blueBufferSize(), f.alphaBufferSize(),
            f.depthBufferSize(), f.swapBehavior() != QSurfaceFormat::SingleBuffer};
}

}  // namespace fw

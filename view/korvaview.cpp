#include "view/korvaview.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "app/korvadoc.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"

IMPLEMENT_DYNCREATE(CKorvaView, CView)

BEGIN_MESSAGE_MAP(CKorvaView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// ---------------------------------------------------------------------------------------
// State and context

CKorvaView::CKorvaView() : m_hGLRC(nullptr) {
    m_nMode = ModeIdle;
    m_nTool = ToolNone;
    m_bShade = false;
    m_bShowControlPoints = false;
    m_bTexture = false;
    m_strStatus = "";
    m_fAmbient = 0.0f;
    m_fDiffuse = 1.0f;
    m_ambientLight[0] = m_ambientLight[1] = m_ambientLight[2] = 0.0f;
    m_ambientLight[3] = 1.0f;
    m_diffuseLight[0] = m_diffuseLight[1] = m_diffuseLight[2] = m_diffuseLight[3] = 1.0f;
    m_nTexMode = 1;
    m_pPatch = new CBezierPatch;
    m_pSurface = new CBezierPatch;
    m_bDragging = false;
}

CKorvaView::~CKorvaView() {
    if (m_pPatch) delete m_pPatch;
    if (m_pSurface) delete m_pSurface;
}

CKorvaDoc* CKorvaView::GetDocument() const { return static_cast<CKorvaDoc*>(m_pDocument); }

void CKorvaView::CheckGLError(const char* label) {
    GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        TRACE("%s had error: #(%d) %s\r\n", label, static_cast<int>(error),
              reinterpret_cast<const char*>(gluErrorString(error)));
}

BOOL CKorvaView::PreCreateWindow(CREATESTRUCT& cs) {
    TRACE("%s", "PreCreateWindow\r\n");
    cs.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return CView::PreCreateWindow(cs);
}

int CKorvaView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    TRACE("%s", "OnCreate\r\n");
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;

    CClientDC dc(this);

    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 32;
    pfd.iLayerType = PFD_MAIN_PLANE;

    int nPixelFormat = ChoosePixelFormat(dc.m_hDC, &pfd);
    if (nPixelFormat == 0) {
        TRACE("ChoosePixelFormat Failed %d\r\n", static_cast<int>(GetLastError()));
        return -1;
    }
    TRACE("Pixel Format %d\r\n", nPixelFormat);

    if (!SetPixelFormat(dc.m_hDC, nPixelFormat, &pfd)) {
        TRACE("SetPixelFormat Failed %d\r\n", static_cast<int>(GetLastError()));
        return -1;
    }

    m_hGLRC = wglCreateContext(dc.m_hDC);
    if (m_hGLRC == nullptr) {
        TRACE("wglCreateContext Failed %x\r\n", static_cast<unsigned>(GetLastError()));
        return -1;
    }

    // The built-in surface's starting orientation, computed by the context itself.
    wglMakeCurrent(dc.m_hDC, m_hGLRC);
    double m[16];
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glRotatef(85.0f, 1.0f, 1.0f, 1.0f);
    glScalef(0.1f, 0.1f, 0.1f);
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    glPopMatrix();
    wglMakeCurrent(nullptr, nullptr);

    m_pSurface->SetHomeMatrix(m);
    m_pSurface->SetSavedMatrix(m);
    return 0;
}

void CKorvaView::OnSize(UINT nType, int cx, int cy) {
    TRACE("%s", "OnSize\r\n");
    CView::OnSize(nType, cx, cy);
    if (cx <= 0 || cy <= 0) return;

    CClientDC dc(this);
    if (!wglMakeCurrent(dc.m_hDC, m_hGLRC)) {
        TRACE("wglMakeCurrent Failed %x\r\n", static_cast<unsigned>(GetLastError()));
        return;
    }
    glMatrixMode(GL_PROJECTION);
    CheckGLError("MatrixMode");
    glLoadIdentity();
    glOrtho(-1.0, 1.0, -1.0, 1.0, -1.0, 1.0);
    glViewport(0, 0, cx, cy);
    wglMakeCurrent(nullptr, nullptr);
}

// Every paint clears and redraws the whole client area itself.
BOOL CKorvaView::OnEraseBkgnd(CDC*) { return TRUE; }

void CKorvaView::OnInitialUpdate() {
    TRACE("%s", "OnInitialUpdate\r\n");
    CView::OnInitialUpdate();
}

void CKorvaView::OnDraw(CDC* pDC) {
    CKorvaDoc* pDoc = GetDocument();
    static_cast<void>(pDoc);
    TRACE("%s", "OnDraw\r\n");
    if (!wglMakeCurrent(pDC->m_hDC, m_hGLRC))
        TRACE("wglMakeCurrent Failed %x\r\n", static_cast<unsigned>(GetLastError()));

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glFlush();
    SwapBuffers(pDC->m_hDC);
    wglMakeCurrent(nullptr, nullptr);
}

void CKorvaView::OnDestroy() {
    CView::OnDestroy();
    wglMakeCurrent(nullptr, nullptr);
    if (m_hGLRC) {
        wglDeleteContext(m_hGLRC);
        m_hGLRC = nullptr;
    }
}

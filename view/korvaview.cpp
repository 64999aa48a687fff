#include "view/korvaview.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>

#include "app/korvadoc.h"
#include "dialogs/configdlg.h"
#include "framework/assertions.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "scene/builtinnets.h"
#include "scene/windowtransform.h"
#include "scene/shape.h"
#include "scene/wireframe.h"
#include "view/viewdescription.h"

IMPLEMENT_DYNCREATE(CKorvaView, CView)

BEGIN_MESSAGE_MAP(CKorvaView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_COMMAND(ID_ARROW, OnArrow)
    ON_COMMAND(ID_ADD_POINT, OnAddPoint)
    ON_COMMAND(ID_SHOW_CYLINDER, OnShowCylinder)
    ON_COMMAND(ID_SHOW_SURFACE, OnShowSurface)
    ON_COMMAND(ID_PLANE_PATCH, OnPlanePatch)
    ON_COMMAND(ID_ROTATE, OnRotate)
    ON_COMMAND(ID_DRAG_CONTROL_POINTS, OnDragControlPoints)
    ON_COMMAND(ID_SHADE, OnShade)
    ON_COMMAND(ID_TEXTURE, OnTexture)
    ON_COMMAND(ID_SHOW_CONTROL_POINTS, OnShowControlPoints)
    ON_COMMAND(ID_ENLARGE, OnEnlarge)
    ON_COMMAND(ID_SHRINK, OnShrink)
    ON_COMMAND(ID_RESTORE, OnRestore)
    ON_COMMAND(ID_CONFIGURATION, OnConfiguration)
    ON_UPDATE_COMMAND_UI(ID_ARROW, OnUpdateArrow)
    ON_UPDATE_COMMAND_UI(ID_ADD_POINT, OnUpdateAddPoint)
    ON_UPDATE_COMMAND_UI(ID_SHOW_CYLINDER, OnUpdateShowCylinder)
    ON_UPDATE_COMMAND_UI(ID_SHOW_SURFACE, OnUpdateShowSurface)
    ON_UPDATE_COMMAND_UI(ID_PLANE_PATCH, OnUpdatePlanePatch)
    ON_UPDATE_COMMAND_UI(ID_ROTATE, OnUpdateRotate)
    ON_UPDATE_COMMAND_UI(ID_DRAG_CONTROL_POINTS, OnUpdateDragControlPoints)
    ON_UPDATE_COMMAND_UI(ID_SHADE, OnUpdateShade)
    ON_UPDATE_COMMAND_UI(ID_TEXTURE, OnUpdateTexture)
    ON_UPDATE_COMMAND_UI(ID_SHOW_CONTROL_POINTS, OnUpdateShowControlPoints)
    ON_UPDATE_COMMAND_UI(ID_ENLARGE, OnUpdateEnlarge)
    ON_UPDATE_COMMAND_UI(ID_SHRINK, OnUpdateShrink)
    ON_UPDATE_COMMAND_UI(ID_STATUS_TEXT, OnUpdateStatusText)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateFileSaveAs)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

// ---------------------------------------------------------------------------------------
// State and context

namespace {

void TraceMakeCurrentFailed() { TRACE("wglMakeCurrent Failed %x\r\n", static_cast<unsigned>(GetLastError())); }

}  // namespace

CKorvaView::CKorvaView() : m_hGLRC(nullptr) {
    m_settings = ViewSettings{};
    m_strStatus = "";
    m_fAmbient = 0.0f;
    m_fDiffuse = 1.0f;
    m_pConfigDlg = new CConfigDlg(this);
    m_ambientLight[0] = m_ambientLight[1] = m_ambientLight[2] = 0.0f;
    m_ambientLight[3] = 1.0f;
    m_diffuseLight[0] = m_diffuseLight[1] = m_diffuseLight[2] = m_diffuseLight[3] = 1.0f;
    m_nTexMode = 1;
    m_pPatch = new CBezierPatch;
    m_pSurface = new CBezierPatch;
    m_bDragging = false;
}

CKorvaView::~CKorvaView() {
    delete m_pPatch;
    delete m_pSurface;
    delete m_pConfigDlg;
}

CKorvaDoc* CKorvaView::GetDocument() const { return static_cast<CKorvaDoc*>(m_pDocument); }

std::string CKorvaView::GetAccessibleName() const { return "3-D view"; }

std::string CKorvaView::GetAccessibleDescription() const {
    const CKorvaDoc* pDoc = GetDocument();
    return DescribeView(m_settings, pDoc ? pDoc->m_shapes.GetCount() : 0);
}

void CKorvaView::CheckGLError(const char* label) {
    GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        TRACE("%s had error: #(%d) %s\r\n", label, static_cast<int>(error),
              reinterpret_cast<const char*>(gluErrorString(error)));
}

CKorvaView::CurrentContext::CurrentContext(CKorvaView* pView) : m_dc(pView) {
    m_bCurrent = wglMakeCurrent(m_dc.m_hDC, pView->m_hGLRC) != FALSE;
    if (!m_bCurrent) TraceMakeCurrentFailed();
}

CKorvaView::CurrentContext::~CurrentContext() { wglMakeCurrent(nullptr, nullptr); }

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

    // The built-in surface's starting orientation, computed by the context itself. Without
    // the context there is none to compute, and the surface keeps the identity it has.
    if (!wglMakeCurrent(dc.m_hDC, m_hGLRC)) {
        TraceMakeCurrentFailed();
        return 0;
    }
    double m[16] = {};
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

    CurrentContext context(this);
    if (!context.IsCurrent()) return;
    glMatrixMode(GL_PROJECTION);
    CheckGLError("MatrixMode");
    glLoadIdentity();
    glOrtho(-1.0, 1.0, -1.0, 1.0, -1.0, 1.0);
    glViewport(0, 0, cx, cy);
}

// Every paint clears and redraws the whole client area itself.
BOOL CKorvaView::OnEraseBkgnd(CDC*) { return TRUE; }

void CKorvaView::OnInitialUpdate() {
    TRACE("%s", "OnInitialUpdate\r\n");
    CView::OnInitialUpdate();
}

void CKorvaView::OnDraw(CDC* pDC) {
    CKorvaDoc* pDoc = GetDocument();
    ASSERT_VALID(pDoc);
    TRACE("%s", "OnDraw\r\n");
    if (!wglMakeCurrent(pDC->m_hDC, m_hGLRC))
        TraceMakeCurrentFailed();

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawScene();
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

// ---------------------------------------------------------------------------------------
// Scenes

namespace {

// The whole parameter square as 16 by 16 lit quadrilaterals.
void DrawFilledMesh() {
    glMapGrid2f(16, 0.0f, 1.0f, 16, 0.0f, 1.0f);
    glEvalMesh2(GL_FILL, 0, 16, 0, 16);
}

}  // namespace

void CKorvaView::DrawScene() {
    switch (m_settings.m_nMode) {
    case ModeAddPoints:
        // The points take whatever the last scene left: size, colour, lighting, depth test.
        GetDocument()->DrawAll();
        break;
    case ModeCylinder:
        DrawCylinder();
        break;
    case ModeSurface:
        DrawSurface();
        break;
    case ModePatch:
        m_pPatch->RenderPatch(m_settings.m_bShade, m_settings.m_bShowControlPoints, m_settings.m_bTexture, m_nTexMode);
        break;
    default:
        break;
    }
}

void CKorvaView::SetUpLitScene() {
    glEnable(GL_LIGHTING);
    CheckGLError("glEnable (GL_LIGHTING) ;");
    glEnable(GL_LIGHT0);
    CheckGLError("glEnable (GL_LIGHT0) ;");
    glEnable(GL_DEPTH_TEST);
    CheckGLError("glEnable (GL_DEPTH_TEST);");
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glPointSize(8.0f);
}

// The cylinder sets no colour, so it shows the colour the last scene left.
void CKorvaView::DrawCylinder() {
    SetUpLitScene();
    glMap2f(GL_MAP2_VERTEX_3, 0.0f, 1.0f, 3, 3, 0.0f, 1.0f, 9, 5, &kCylinderNet[0][0][0]);
    glEnable(GL_MAP2_VERTEX_3);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE);
    DrawFilledMesh();
}

void CKorvaView::DrawSurface() {
    SetUpLitScene();
    glMap2f(GL_MAP2_VERTEX_3, 0.0f, 1.0f, 3, 4, 0.0f, 1.0f, 12, 4, &kSurfaceNet[0][0][0]);
    glEnable(GL_MAP2_VERTEX_3);
    if (m_settings.m_bShade) {
        // Normalisation is left to whatever an earlier scene set.
        glEnable(GL_AUTO_NORMAL);
        glColor3dv(m_pSurface->m_color);
        DrawFilledMesh();
    } else {
        DrawEvaluatedWireframe();
    }
}

// ---------------------------------------------------------------------------------------
// Commands

void CKorvaView::RequestRepaint() {
    CKorvaDoc* pDoc = GetDocument();
    ASSERT_VALID(pDoc);
    TRACE("%s", "OnDraw\r\n");
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
}

// Without a class cursor, the cursor the mouse handlers set stays while the mouse moves.
void CKorvaView::ClearClassCursor() { SetClassLong(GetSafeHwnd(), GCL_HCURSOR, 0); }

void CKorvaView::SelectModelview() {
    glMatrixMode(GL_MODELVIEW);
    CheckGLError("MatrixMode");
}

// A change that keeps refuses for any element is taken back, so the scene keeps its last
// orientation rather than one the context's single precision cannot hold. Without the
// context nothing changes, and false is returned.
bool CKorvaView::ChangeModelview(const std::function<void()>& change, bool (*keeps)(double before, double after)) {
    CurrentContext context(this);
    if (!context.IsCurrent()) return false;
    SelectModelview();
    double before[16] = {};
    glGetDoublev(GL_MODELVIEW_MATRIX, before);
    change();
    double after[16] = {};
    glGetDoublev(GL_MODELVIEW_MATRIX, after);
    for (int i = 0; i < 16; ++i)
        if (!keeps(before[i], after[i])) {
            glLoadMatrixd(before);
            break;
        }
    return true;
}

CBezierPatch* CKorvaView::ShownPatch() const { return m_settings.m_nMode == ModeSurface ? m_pSurface : m_pPatch; }

// Only the two surface modes keep their orientation when the user leaves them. With the
// context current.
void CKorvaView::SaveLeavingOrientation() {
    double m[16] = {};
    if (m_settings.m_nMode == ModePatch) {
        glGetDoublev(GL_MODELVIEW_MATRIX, m);
        m_pPatch->SetSavedMatrix(m);
    } else if (m_settings.m_nMode == ModeSurface) {
        glGetDoublev(GL_MODELVIEW_MATRIX, m);
        m_pSurface->SetSavedMatrix(m);
    }
}

// pMatrix is the orientation to load, or null for the identity. Without the context the
// orientation can be neither saved nor loaded: the view stays in its mode, so that the
// matrix in the context still belongs to the mode that shows it.
void CKorvaView::EnterMode(ViewMode nMode, const double* pMatrix) {
    {
        CurrentContext context(this);
        if (!context.IsCurrent()) return;
        SaveLeavingOrientation();
        SelectModelview();
        if (pMatrix)
            glLoadMatrixd(pMatrix);
        else
            glLoadIdentity();
        if (nMode == ModeAddPoints) glPointSize(1.0f);
    }

    m_settings = Entered(m_settings, nMode);
    ClearClassCursor();
    RequestRepaint();
}

// The arrow saves nothing and repaints nothing: the last scene stays until the next paint.
void CKorvaView::OnArrow() {
    m_settings.m_nMode = ModeIdle;
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

void CKorvaView::OnAddPoint() { EnterMode(ModeAddPoints, nullptr); }

void CKorvaView::OnShowCylinder() { EnterMode(ModeCylinder, nullptr); }

void CKorvaView::OnShowSurface() {
    if (m_settings.m_nMode == ModeSurface) return;
    EnterMode(ModeSurface, m_pSurface->m_savedMatrix);
}

void CKorvaView::OnPlanePatch() {
    if (m_settings.m_nMode == ModePatch) return;
    EnterMode(ModePatch, m_pPatch->m_savedMatrix);
}

void CKorvaView::OnRotate() {
    m_settings.m_nTool = ToolRotate;
    ClearClassCursor();
}

void CKorvaView::OnDragControlPoints() {
    m_settings.m_nTool = (m_settings.m_nTool == ToolMovePoints) ? ToolNone : ToolMovePoints;
}

void CKorvaView::OnShade() {
    m_settings.m_bShade = !m_settings.m_bShade;
    RequestRepaint();
}

void CKorvaView::OnTexture() {
    m_settings.m_bTexture = !m_settings.m_bTexture;
    RequestRepaint();
}

void CKorvaView::OnShowControlPoints() {
    m_settings.m_bShowControlPoints = !m_settings.m_bShowControlPoints;
    RequestRepaint();
}

// The scale multiplies the current matrix, so it becomes part of the mode's orientation.
void CKorvaView::ScaleScene(double factor) {
    ClearClassCursor();
    if (!ChangeModelview([factor] { glScaled(factor, factor, factor); }, KeepsItsDigits)) return;
    RequestRepaint();
}

void CKorvaView::OnEnlarge() { ScaleScene(2.0); }

void CKorvaView::OnShrink() { ScaleScene(0.5); }

void CKorvaView::OnRestore() {
    if (m_settings.m_nMode == ModeAddPoints) {
        GetDocument()->ClearShapes();
        RequestRepaint();
    }
    if (InSurfaceMode(m_settings.m_nMode)) {
        {
            // The saved orientation goes home only with the one in the context.
            CurrentContext context(this);
            if (!context.IsCurrent()) return;
            SelectModelview();
            if (m_settings.m_nMode == ModeCylinder) {
                glLoadIdentity();
            } else {
                CBezierPatch* patch = ShownPatch();
                patch->SetSavedMatrix(patch->m_homeMatrix);
                glLoadMatrixd(patch->m_savedMatrix);
            }
        }
        RequestRepaint();
    }
}

void CKorvaView::ShowRadio(CCmdUI* pCmdUI) const {
    pCmdUI->SetRadio(CommandStateOf(pCmdUI->m_nID, m_settings).bChecked);
}

void CKorvaView::ShowEnabledAndChecked(CCmdUI* pCmdUI) const {
    const CommandState state = CommandStateOf(pCmdUI->m_nID, m_settings);
    pCmdUI->Enable(state.bEnabled);
    pCmdUI->SetCheck(state.bChecked);
}

void CKorvaView::ShowEnabled(CCmdUI* pCmdUI) const {
    pCmdUI->Enable(CommandStateOf(pCmdUI->m_nID, m_settings).bEnabled);
}

void CKorvaView::OnUpdateArrow(CCmdUI* pCmdUI) { ShowRadio(pCmdUI); }
void CKorvaView::OnUpdateAddPoint(CCmdUI* pCmdUI) { ShowRadio(pCmdUI); }
void CKorvaView::OnUpdateShowCylinder(CCmdUI* pCmdUI) { ShowRadio(pCmdUI); }
void CKorvaView::OnUpdateShowSurface(CCmdUI* pCmdUI) { ShowRadio(pCmdUI); }
void CKorvaView::OnUpdatePlanePatch(CCmdUI* pCmdUI) { ShowRadio(pCmdUI); }
void CKorvaView::OnUpdateRotate(CCmdUI* pCmdUI) { ShowEnabledAndChecked(pCmdUI); }
void CKorvaView::OnUpdateEnlarge(CCmdUI* pCmdUI) { ShowEnabled(pCmdUI); }
void CKorvaView::OnUpdateShrink(CCmdUI* pCmdUI) { ShowEnabled(pCmdUI); }
void CKorvaView::OnUpdateShade(CCmdUI* pCmdUI) { ShowEnabledAndChecked(pCmdUI); }
void CKorvaView::OnUpdateTexture(CCmdUI* pCmdUI) { ShowEnabledAndChecked(pCmdUI); }
void CKorvaView::OnUpdateShowControlPoints(CCmdUI* pCmdUI) { ShowEnabledAndChecked(pCmdUI); }
void CKorvaView::OnUpdateDragControlPoints(CCmdUI* pCmdUI) { ShowEnabledAndChecked(pCmdUI); }
void CKorvaView::OnUpdateFileSave(CCmdUI* pCmdUI) { ShowEnabled(pCmdUI); }
void CKorvaView::OnUpdateFileSaveAs(CCmdUI* pCmdUI) { ShowEnabled(pCmdUI); }

void CKorvaView::OnUpdateStatusText(CCmdUI* pCmdUI) {
    pCmdUI->SetText(StatusShows(m_settings) ? m_strStatus.c_str() : "");
}

// ---------------------------------------------------------------------------------------
// Mouse

namespace {

constexpr char kRotationFormat[] = "angle %0.3lf vector (%0.3lf,%0.3lf)";

HCURSOR SystemCursor(CursorId id) { return LoadCursor(nullptr, id); }

}  // namespace

// Without a current context, or through a matrix that cannot be inverted, the cursor has
// no object position: then nothing is written and false returned.
bool CKorvaView::UnprojectCursor(const CurrentContext& context, CPoint point, double depth, double* pObject) {
    if (!context.IsCurrent()) return false;
    const WindowTransform t = ReadWindowTransform();
    const int yWindow = t.viewport[3] - point.y - 1;
    GLdouble object[3] = {};
    if (gluUnProject(point.x, yWindow, depth, t.modelview, t.projection, t.viewport, &object[0], &object[1],
                     &object[2]) == GL_FALSE)
        return false;
    for (int k = 0; k < 3; ++k) pObject[k] = object[k];
    return true;
}

// The pick that the next press reads. Without the context nothing is under the cursor.
void CKorvaView::PickAndShowCursor(CPoint point) {
    CurrentContext context(this);
    const bool picked = context.IsCurrent() && m_pPatch->PickControlPoint(point.x, point.y);
    SetCursor(SystemCursor(picked ? IDC_SIZEALL : IDC_CROSS));
}

void CKorvaView::OnMouseMove(UINT nFlags, CPoint point) {
    switch (GestureOf(m_settings)) {
    case Gesture::Rotate:
        // Measured from the last press, with or without a button down.
        SetCursor(SystemCursor(IDC_CROSS));
        if (point != m_ptDown) {
            const double dx = point.x - m_ptDown.x;
            const double dy = point.y - m_ptDown.y;
            Format(m_strStatus, kRotationFormat, DragAngle(DragLength(dx, dy)), dx, dy);
        }
        break;
    case Gesture::MoveControlPoint:
        if (m_bDragging)
            PreviewDrag(point);
        else
            PickAndShowCursor(point);
        break;
    case Gesture::AddPoint:
        ShowCursorCoordinates(point);
        CView::OnMouseMove(nFlags, point);
        break;
    case Gesture::None:
        break;
    }
}

// The net itself changes only at the release, so a move never repaints.
void CKorvaView::PreviewDrag(CPoint point) {
    SetCursor(SystemCursor(IDC_SIZEALL));
    if (point != m_ptLast) {
        double cursor[3] = {};
        bool carried = false;
        {
            CurrentContext context(this);
            carried = UnprojectCursor(context, point, m_pPatch->m_pickDepth, cursor);
        }
        if (carried) {
            const double* old = m_pPatch->m_ctrl[m_pPatch->m_nPickRow][m_pPatch->m_nPickCol];
            for (int k = 0; k < 3; ++k) m_newPos[k] = (cursor[k] + old[k]) - m_pPatch->m_pickWorld[k];
            Format(m_strStatus, "old:(%0.3lf,%0.3lf,%0.3lf) new:(%0.3lf,%0.3lf,%0.3lf)", old[0], old[1],
                   old[2], m_newPos[0], m_newPos[1], m_newPos[2]);
        }
    }
    m_ptLast = point;
}

void CKorvaView::ShowCursorCoordinates(CPoint point) {
    SetCursor(SystemCursor(IDC_CROSS));
    CurrentContext context(this);
    double nearPoint[3] = {};
    if (UnprojectCursor(context, point, 0.0, nearPoint))
        Format(m_strStatus, "X %0.3lf  Y %0.3lf  Z%0.3lf", nearPoint[0], nearPoint[1], nearPoint[2]);
}

void CKorvaView::OnLButtonDown(UINT, CPoint point) {
    const Gesture gesture = GestureOf(m_settings);
    if (gesture == Gesture::Rotate) {
        SetCapture();
        m_ptDown = point;
    } else if (gesture == Gesture::MoveControlPoint && m_pPatch->m_bPicked) {
        SetCapture();
        m_bDragging = true;
        m_ptDown = point;
        // A drag starts from the picked point as it stands, never from where the last
        // drag ended: a release before any move then leaves the point where it is.
        m_ptLast = point;
        const double* picked = m_pPatch->m_ctrl[m_pPatch->m_nPickRow][m_pPatch->m_nPickCol];
        for (int k = 0; k < 3; ++k) m_newPos[k] = picked[k];
    }
}

// In the surface modes every release ends the capture, whatever the tool.
void CKorvaView::OnLButtonUp(UINT, CPoint point) {
    if (InSurfaceMode(m_settings.m_nMode)) ReleaseCapture();
    switch (GestureOf(m_settings)) {
    case Gesture::Rotate:
        // A release on the press pixel rotates nothing.
        if (point != m_ptDown) ApplyRotation(point);
        break;
    case Gesture::MoveControlPoint:
        EndDrag(point);
        break;
    case Gesture::AddPoint:
        AddPointAt(point);
        break;
    case Gesture::None:
        break;
    }
}

// One rotation for the whole drag, about the axis at right angles to it; the matrix is
// multiplied on the right, so the turn is taken in the scene's current frame.
void CKorvaView::ApplyRotation(CPoint point) {
    const double dx = point.x - m_ptDown.x;
    const double dy = m_ptDown.y - point.y;  // upward, as OpenGL counts
    const double length = DragLength(dx, dy);
    const double angle = DragAngle(length);
    Format(m_strStatus, kRotationFormat, angle, dx, dy);
    if (!ChangeModelview([=] { glRotated(angle, -dy / length, dx / length, 0.0); }, StaysFinite)) return;
    RequestRepaint();
}

// The point written is where the last move put it; a drag that comes back to its press
// pixel leaves the net as it was.
void CKorvaView::EndDrag(CPoint point) {
    if (m_bDragging) {
        if (point != m_ptDown) {
            double* ctrl = m_pPatch->m_ctrl[m_pPatch->m_nPickRow][m_pPatch->m_nPickCol];
            for (int k = 0; k < 3; ++k) ctrl[k] = m_newPos[k];
            RequestRepaint();
        }
        m_bDragging = false;
    }
    PickAndShowCursor(point);
}

void CKorvaView::AddPointAt(CPoint point) {
    {
        CurrentContext context(this);
        double nearPoint[3] = {};
        if (UnprojectCursor(context, point, 0.0, nearPoint))
            GetDocument()->AddShape(new CPoint3D(nearPoint[0], nearPoint[1], nearPoint[2]));
    }
    RequestRepaint();
}

// ---------------------------------------------------------------------------------------
// Configuration

// An accepted dialog takes effect at the next paint; anything else changes nothing. Light 0
// is set here alone, so an accepted dialog whose light cannot reach the context changes
// nothing either: the view never holds a light that the context does not.
void CKorvaView::OnConfiguration() {
    if (m_pConfigDlg->DoModal() != IDOK) return;
    {
        CurrentContext context(this);
        if (!context.IsCurrent()) return;
        m_fAmbient = m_pConfigDlg->m_fAmbient;
        m_fDiffuse = m_pConfigDlg->m_fDiffuse;
        m_nTexMode = m_pConfigDlg->m_nTexMode;
        for (int i = 0; i < 3; ++i) {
            m_ambientLight[i] = m_fAmbient;
            m_diffuseLight[i] = m_fDiffuse;
        }
        glLightfv(GL_LIGHT0, GL_AMBIENT, m_ambientLight);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, m_diffuseLight);
    }

    const double red = m_pConfigDlg->m_fRed;
    const double green = m_pConfigDlg->m_fGreen;
    const double blue = m_pConfigDlg->m_fBlue;
    if (ColourApplies(m_settings.m_nMode)) ShownPatch()->SetColor(red, green, blue);

    RequestRepaint();
}

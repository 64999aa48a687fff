#include "view/korvaview.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "app/korvadoc.h"
#include "dialogs/configdlg.h"
#include "dialogs/controlpointdlg.h"
#include "framework/assertions.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "scene/builtinnets.h"
#include "scene/pixelscale.h"
#include "scene/windowtransform.h"
#include "scene/shape.h"
#include "scene/wireframe.h"
#include "view/keyboardmarks.h"
#include "view/nettext.h"
#include "view/keyphrases.h"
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
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_CONTROL_POINT_COORDINATES, OnControlPointCoordinates)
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
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_UPDATE_COMMAND_UI(ID_CONTROL_POINT_COORDINATES, OnUpdateControlPointCoordinates)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
    ON_WM_KEYDOWN()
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

std::size_t CKorvaView::PointCount() const {
    const CKorvaDoc* pDoc = GetDocument();
    return pDoc ? pDoc->m_shapes.GetCount() : 0;
}

std::string CKorvaView::GetKeysPrompt() const { return KeysPrompt(GestureOf(m_settings), m_bDragging); }

// The scene, then what the keyboard holds there, and its keys: a listener has no marks to see.
std::string CKorvaView::GetAccessibleDescription() const {
    std::string text = DescribeView(m_settings, PointCount());
    const Gesture gesture = GestureOf(m_settings);
    // Appended piecewise: GCC 12 at -O2 reports a false overlap in `" " + std::string&&`.
    if (gesture == Gesture::AddPoint && m_keys.bCursorPlaced)
        text.append(" ").append(DescribeKeyboardCursor(m_keys.cursorPos));
    if (gesture == Gesture::MoveControlPoint && m_pPatch->m_bPicked) {
        const NetIndex index = {m_pPatch->m_nPickRow, m_pPatch->m_nPickCol};
        const double* position = m_bDragging ? m_newPos : m_pPatch->m_ctrl[index.nRow][index.nCol];
        text.append(" ").append(DescribeControlPoint(index, position, m_bDragging));
    }
    const std::string keys = GetKeysPrompt();
    if (!keys.empty()) text.append(" ").append(keys).append(".");
    return text;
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
    if (!wglMakeCurrent(pDC->m_hDC, m_hGLRC)) TraceMakeCurrentFailed();

    DrawFrame();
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

void CKorvaView::DrawFrame() {
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawScene();
    if (m_keys.bDriving) DrawKeyboardMarks();
}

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
// context nothing changes.
CKorvaView::ModelviewChange CKorvaView::ChangeModelview(const std::function<void()>& change,
                                                        bool (*keeps)(double before, double after)) {
    CurrentContext context(this);
    if (!context.IsCurrent()) return ModelviewChange::NoContext;
    SelectModelview();
    double before[16] = {};
    glGetDoublev(GL_MODELVIEW_MATRIX, before);
    change();
    double after[16] = {};
    glGetDoublev(GL_MODELVIEW_MATRIX, after);
    for (int i = 0; i < 16; ++i)
        if (!keeps(before[i], after[i])) {
            glLoadMatrixd(before);
            return ModelviewChange::Refused;
        }
    return ModelviewChange::Kept;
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

void CKorvaView::OnAddPoint() {
    EnterMode(ModeAddPoints, nullptr);
    m_keys.bCursorPlaced = false;
}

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
    const ModelviewChange change = ChangeModelview([factor] { glScaled(factor, factor, factor); }, KeepsItsDigits);
    if (change == ModelviewChange::NoContext) return;
    RequestRepaint();
    Announce(ScalePhrase(factor, change == ModelviewChange::Kept));
}

void CKorvaView::OnEnlarge() { ScaleScene(2.0); }

void CKorvaView::OnShrink() { ScaleScene(0.5); }

void CKorvaView::OnRestore() {
    if (m_settings.m_nMode == ModeAddPoints) {
        PointsCleared cleared;
        for (CObject* pObject : GetDocument()->m_shapes)
            if (const auto* pPoint = dynamic_cast<const CPoint3D*>(pObject))
                cleared.positions.push_back({pPoint->m_x, pPoint->m_y, pPoint->m_z});
        const std::size_t nPoints = cleared.positions.size();
        DoEdit(std::move(cleared));
        RequestRepaint();
        Announce(RestorePhrase(ModeAddPoints, nPoints));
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
        Announce(RestorePhrase(m_settings.m_nMode, 0));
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

void CKorvaView::OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(m_history.CanUndo()); }
void CKorvaView::OnUpdateEditRedo(CCmdUI* pCmdUI) { pCmdUI->Enable(m_history.CanRedo()); }
void CKorvaView::OnUpdateEditPaste(CCmdUI* pCmdUI) { ShowEnabled(pCmdUI); }

void CKorvaView::OnUpdateControlPointCoordinates(CCmdUI* pCmdUI) {
    pCmdUI->Enable(ControlPointCanBeSet(m_settings, m_pPatch->m_bPicked));
}

void CKorvaView::OnUpdateStatusText(CCmdUI* pCmdUI) {
    pCmdUI->SetText(StatusShows(m_settings) ? m_strStatus.c_str() : "");
}

// ---------------------------------------------------------------------------------------
// Mouse

namespace {

constexpr char kRotationFormat[] = "angle %0.3lf vector (%0.3lf,%0.3lf)";

HCURSOR SystemCursor(CursorId id) { return LoadCursor(nullptr, id); }

// A window position (x, y as OpenGL counts them, and depth) carried back to object
// coordinates; false, with nothing written, through a matrix that cannot be inverted.
bool UnprojectWindow(const WindowTransform& t, const double* window, double* pObject) {
    GLdouble object[3] = {};
    if (gluUnProject(window[0], window[1], window[2], t.modelview, t.projection, t.viewport, &object[0], &object[1],
                     &object[2]) == GL_FALSE)
        return false;
    for (int k = 0; k < 3; ++k) pObject[k] = object[k];
    return true;
}

}  // namespace

// Without a current context, or through a matrix that cannot be inverted, the cursor has
// no object position: then nothing is written and false returned.
bool CKorvaView::UnprojectCursor(const CurrentContext& context, CPoint point, double depth, double* pObject) {
    if (!context.IsCurrent()) return false;
    const WindowTransform t = ReadWindowTransform();
    const double window[3] = {static_cast<double>(point.x), static_cast<double>(t.viewport[3] - point.y - 1), depth};
    return UnprojectWindow(t, window, pObject);
}

// The pick that the next press reads. Without the context nothing is under the cursor.
void CKorvaView::PickAndShowCursor(CPoint point) {
    CurrentContext context(this);
    const bool picked = context.IsCurrent() && m_pPatch->PickControlPoint(point.x, point.y);
    SetCursor(SystemCursor(picked ? IDC_SIZEALL : IDC_CROSS));
}

void CKorvaView::OnMouseMove(UINT nFlags, CPoint point) {
    // The mouse takes the view back from the keyboard, whose marks go; a move that stays
    // where the last one was is no move of the user's.
    if (m_keys.bDriving && point != m_keys.ptMouse) {
        m_keys.bDriving = false;
        RequestRepaint();
    }
    m_keys.ptMouse = point;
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
        CurrentContext context(this);
        if (context.IsCurrent()) {
            const WindowTransform t = ReadWindowTransform();
            PreviewDragAt(t, point.x, t.viewport[3] - point.y - 1);
        }
    }
    m_ptLast = point;
}

// A drag starts from the picked point as it stands, never from where the last drag ended:
// a release before any move then leaves the point where it is.
void CKorvaView::BeginDrag(CPoint ptDown) {
    m_bDragging = true;
    m_ptDown = ptDown;
    m_ptLast = ptDown;
    m_keys.carried = CPoint();
    const double* picked = m_pPatch->m_ctrl[m_pPatch->m_nPickRow][m_pPatch->m_nPickCol];
    for (int k = 0; k < 3; ++k) m_newPos[k] = picked[k];
}

// With the context current: the point goes where the window position lies at its own
// depth, carried over by the difference between the point and where the pick found it.
// Through a matrix that cannot be inverted the preview stays as it was.
void CKorvaView::PreviewDragAt(const WindowTransform& t, double windowX, double windowY) {
    const double window[3] = {windowX, windowY, m_pPatch->m_pickDepth};
    double cursor[3] = {};
    if (!UnprojectWindow(t, window, cursor)) return;
    const double* old = m_pPatch->m_ctrl[m_pPatch->m_nPickRow][m_pPatch->m_nPickCol];
    for (int k = 0; k < 3; ++k) m_newPos[k] = (cursor[k] + old[k]) - m_pPatch->m_pickWorld[k];
    ShowDragText(old);
}

// The point goes where the last preview put it, as one edit.
void CKorvaView::CommitDrag() {
    const NetIndex index = {m_pPatch->m_nPickRow, m_pPatch->m_nPickCol};
    const double* old = m_pPatch->m_ctrl[index.nRow][index.nCol];
    PointMoved moved = {index, {old[0], old[1], old[2]}, {m_newPos[0], m_newPos[1], m_newPos[2]}};
    CancelDrag();
    DoEdit(moved);
}

void CKorvaView::CancelDrag() {
    m_bDragging = false;
    m_keys.carried = CPoint();
}

void CKorvaView::ShowDragText(const double* old) {
    Format(m_strStatus, "old:(%0.3lf,%0.3lf,%0.3lf) new:(%0.3lf,%0.3lf,%0.3lf)", old[0], old[1], old[2], m_newPos[0],
           m_newPos[1], m_newPos[2]);
}

void CKorvaView::ShowCursorCoordinates(CPoint point) {
    SetCursor(SystemCursor(IDC_CROSS));
    double nearPoint[3] = {};
    ShowCoordinatesAt(point, nearPoint);
}

// The near plane's point under a client position, into the status text and pNear.
bool CKorvaView::ShowCoordinatesAt(CPoint point, double* pNear) {
    CurrentContext context(this);
    if (!UnprojectCursor(context, point, 0.0, pNear)) return false;
    Format(m_strStatus, "X %0.3lf  Y %0.3lf  Z%0.3lf", pNear[0], pNear[1], pNear[2]);
    return true;
}

void CKorvaView::OnLButtonDown(UINT, CPoint point) {
    const Gesture gesture = GestureOf(m_settings);
    if (gesture == Gesture::Rotate) {
        SetCapture();
        m_ptDown = point;
    } else if (gesture == Gesture::MoveControlPoint && m_pPatch->m_bPicked) {
        SetCapture();
        BeginDrag(point);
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
        RequestRepaint();
        break;
    case Gesture::None:
        break;
    }
}

// One rotation for the whole drag, about the axis at right angles to it; the matrix is
// multiplied on the right, so the turn is taken in the scene's current frame.
void CKorvaView::ApplyRotation(CPoint point) {
    if (Rotate(point.x - m_ptDown.x, m_ptDown.y - point.y)) RequestRepaint();  // dy upward, as OpenGL counts
}

// The turn of a drag by (dx, dy), y upward, with its status text; false without the context.
bool CKorvaView::Rotate(double dx, double dy) {
    const double length = DragLength(dx, dy);
    const double angle = DragAngle(length);
    Format(m_strStatus, kRotationFormat, angle, dx, dy);
    return ChangeModelview([=] { glRotated(angle, -dy / length, dx / length, 0.0); }, StaysFinite) !=
           ModelviewChange::NoContext;
}

// The point written is where the last move put it; a drag that comes back to its press
// pixel leaves the net as it was.
void CKorvaView::EndDrag(CPoint point) {
    if (m_bDragging && point != m_ptDown) {
        CommitDrag();
        RequestRepaint();
    }
    CancelDrag();
    PickAndShowCursor(point);
}

void CKorvaView::AddPointAt(CPoint point) {
    double nearPoint[3] = {};
    {
        CurrentContext context(this);
        if (!UnprojectCursor(context, point, 0.0, nearPoint)) return;
    }
    DoEdit(PointAdded{{nearPoint[0], nearPoint[1], nearPoint[2]}});
}

// A double click on a control point opens its coordinates; its second press began a drag
// that never moved.
void CKorvaView::OnLButtonDblClk(UINT, CPoint point) {
    if (GestureOf(m_settings) != Gesture::MoveControlPoint) return;
    if (m_bDragging) ReleaseCapture();
    CancelDrag();
    PickAndShowCursor(point);
    if (m_pPatch->m_bPicked) OnControlPointCoordinates();
}

// At the pointer, or, asked for by a key, where the keyboard is.
void CKorvaView::OnContextMenu(CWnd*, CPoint point) {
    if (point == CPoint(-1, -1)) {
        point = KeyboardMenuPoint();
        ClientToScreen(&point);
    }
    CMenu menu;
    if (!menu.LoadMenu(IDR_VIEW_POPUP)) return;
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, GetParentFrame());
}

// The cursor that adds points, or the selected control point, or else the view's centre.
CPoint CKorvaView::KeyboardMenuPoint() {
    CRect client;
    GetClientRect(&client);
    const Gesture gesture = GestureOf(m_settings);
    if (gesture == Gesture::AddPoint && m_keys.bCursorPlaced) return PixelOf(m_keys.cursor);
    if (gesture == Gesture::MoveControlPoint && m_pPatch->m_bPicked) {
        CurrentContext context(this);
        double window[3] = {};
        if (context.IsCurrent() && SelectedPointOnScreen(window))
            return CPoint(static_cast<int>(window[0]), client.bottom - 1 - static_cast<int>(window[1]));
    }
    return CPoint(client.right / 2, client.bottom / 2);
}

// ---------------------------------------------------------------------------------------
// Keyboard

// Every gesture of the left button has its keys while the view has the keyboard: the arrows
// turn the scene, move the cursor that adds points, or walk over and carry a control point;
// Enter and Space click; Escape puts a carried point back. Each key that does something
// repaints once, for the marks, and a reader hears what it did.
void CKorvaView::OnKeyDown(UINT nChar, UINT, UINT) {
    if (GetKeyState(VK_CONTROL) < 0) return;  // the accelerators' keys
    const bool bFine = GetKeyState(VK_SHIFT) < 0;
    const std::optional<ArrowKey> arrow = ArrowOf(nChar);
    const bool bWasCarrying = m_bDragging;
    const std::size_t nPointsBefore = PointCount();
    switch (GestureOf(m_settings)) {
    case Gesture::Rotate:
        if (!arrow) return;
        TurnByKey(*arrow, bFine);
        break;
    case Gesture::AddPoint:
        if (arrow)
            MoveKeyCursor(arrow, bFine);
        else if (IsClickKey(nChar))
            AddPointByKey();
        else
            return;
        break;
    case Gesture::MoveControlPoint:
        if (nChar == VK_F2 && m_pPatch->m_bPicked)
            OnControlPointCoordinates();
        else if (m_bDragging && nChar == VK_ESCAPE)
            PutBackByKey();
        else if (m_bDragging && arrow)
            CarryByKey(*arrow, bFine);
        else if (m_bDragging && IsClickKey(nChar))
            PutDownByKey();
        else if (arrow)
            WalkSelection(*arrow);
        else if (IsClickKey(nChar))
            PickUpByKey();
        else
            return;
        break;
    case Gesture::None:
        return;
    }
    m_keys.bDriving = true;
    RequestRepaint();
    AnnounceKey(nChar, bFine, bWasCarrying, nPointsBefore);
}

void CKorvaView::TurnByKey(ArrowKey key, bool bFine) {
    const DragVector drag = KeyTurnDrag(key, bFine);
    Rotate(drag.dx, drag.dy);
}

// The cursor starts at the view's centre each time the mode is entered.
void CKorvaView::MoveKeyCursor(const std::optional<ArrowKey>& key, bool bFine) {
    CRect client;
    GetClientRect(&client);
    if (!m_keys.bCursorPlaced) {
        m_keys.cursor = {static_cast<double>(client.right / 2), static_cast<double>(client.bottom / 2)};
        m_keys.bCursorPlaced = true;
    }
    if (key)
        m_keys.cursor = MovedWithin(m_keys.cursor, KeyStep(*key, bFine), PixelScale(), client.right, client.bottom);
    ShowCoordinatesAt(PixelOf(m_keys.cursor), m_keys.cursorPos);
}

double CKorvaView::PixelScale() {
    CClientDC dc(this);
    return PixelScaleOf(dc.m_hDC);
}

void CKorvaView::AddPointByKey() {
    MoveKeyCursor(std::nullopt, false);
    AddPointAt(PixelOf(m_keys.cursor));
}

// The first arrow selects the point last picked, by the mouse or the keys.
void CKorvaView::WalkSelection(ArrowKey key) {
    const NetIndex from = {m_pPatch->m_nPickRow, m_pPatch->m_nPickCol};
    SelectControlPoint(m_pPatch->m_bPicked ? WalkNet(from, key) : from);
}

// The keyboard's pick: the control point at index, as a hover over its window position
// would leave the pick for the next press; that position into pWindow, if given. False,
// leaving the pick, where it cannot be.
bool CKorvaView::SelectControlPoint(NetIndex index, double* pWindow) {
    CurrentContext context(this);
    if (!context.IsCurrent()) return false;
    double window[3] = {};
    double world[3] = {};
    if (!ControlPointWindowPosition(m_pPatch->m_ctrl[index.nRow][index.nCol], window) ||
        !UnprojectWindow(ReadWindowTransform(), window, world))
        return false;
    m_pPatch->m_nPickRow = index.nRow;
    m_pPatch->m_nPickCol = index.nCol;
    m_pPatch->m_bPicked = true;
    m_pPatch->m_pickDepth = window[2];
    for (int k = 0; k < 3; ++k) m_pPatch->m_pickWorld[k] = world[k];
    if (pWindow)
        for (int k = 0; k < 3; ++k) pWindow[k] = window[k];
    return true;
}

// With the context current: where a point of the net shows, x and y as OpenGL counts them.
bool CKorvaView::ControlPointWindowPosition(const double* point, double* pWindow) {
    const WindowTransform t = ReadWindowTransform();
    return gluProject(point[0], point[1], point[2], t.modelview, t.projection, t.viewport, &pWindow[0], &pWindow[1],
                      &pWindow[2]) == GL_TRUE;
}

// With the context current: where the selected point shows, moved as far across the screen
// as the keys have carried it.
bool CKorvaView::SelectedPointOnScreen(double* pWindow) {
    if (!ControlPointWindowPosition(m_pPatch->m_ctrl[m_pPatch->m_nPickRow][m_pPatch->m_nPickCol], pWindow))
        return false;
    const double scale = CurrentPixelScale();
    pWindow[0] += m_keys.carried.x * scale;
    pWindow[1] -= m_keys.carried.y * scale;
    return true;
}

// A drag as the mouse's press starts one on the selected point, picked anew where it shows
// now; with nothing selected yet, the press selects.
void CKorvaView::PickUpByKey() {
    const NetIndex index = {m_pPatch->m_nPickRow, m_pPatch->m_nPickCol};
    const bool wasSelected = m_pPatch->m_bPicked;
    double window[3] = {};
    if (!SelectControlPoint(index, window) || !wasSelected) return;
    CRect client;
    GetClientRect(&client);
    BeginDrag(CPoint(static_cast<int>(window[0]), client.bottom - 1 - static_cast<int>(window[1])));
    ShowDragText(m_pPatch->m_ctrl[index.nRow][index.nCol]);
}

// The carried point moves across the screen at its own depth, as under a dragging mouse.
void CKorvaView::CarryByKey(ArrowKey key, bool bFine) {
    const CPoint step = KeyStep(key, bFine);
    m_keys.carried = CPoint(m_keys.carried.x + step.x, m_keys.carried.y + step.y);
    CurrentContext context(this);
    double window[3] = {};
    if (!context.IsCurrent() || !SelectedPointOnScreen(window)) return;
    PreviewDragAt(ReadWindowTransform(), window[0], window[1]);
}

// As a release: a point carried back to where it was picked up is not written.
void CKorvaView::PutDownByKey() {
    const NetIndex index = {m_pPatch->m_nPickRow, m_pPatch->m_nPickCol};
    if (m_keys.carried != CPoint()) CommitDrag();
    CancelDrag();
    SelectControlPoint(index);
}

void CKorvaView::PutBackByKey() {
    const double* old = m_pPatch->m_ctrl[m_pPatch->m_nPickRow][m_pPatch->m_nPickCol];
    for (int k = 0; k < 3; ++k) m_newPos[k] = old[k];
    ShowDragText(old);
    CancelDrag();
}

// The status texts are long, and the unchanged old position comes first in the drag's: a
// reader hears a short phrase of its own, what changed first.
void CKorvaView::AnnounceKey(UINT nChar, bool bFine, bool bWasCarrying, std::size_t nPointsBefore) {
    const NetIndex selected = {m_pPatch->m_nPickRow, m_pPatch->m_nPickCol};
    const double* at = m_pPatch->m_ctrl[selected.nRow][selected.nCol];
    KeyOutcome outcome{};
    outcome.gesture = GestureOf(m_settings);
    outcome.nChar = nChar;
    outcome.bFine = bFine;
    outcome.bWasCarrying = bWasCarrying;
    outcome.bCarrying = m_bDragging;
    outcome.nPointsBefore = nPointsBefore;
    outcome.nPoints = PointCount();
    outcome.cursor = {m_keys.cursorPos[0], m_keys.cursorPos[1], m_keys.cursorPos[2]};
    outcome.selected = selected;
    outcome.selectedAt = {at[0], at[1], at[2]};
    outcome.carriedTo = {m_newPos[0], m_newPos[1], m_newPos[2]};
    Announce(KeyPhrase(outcome));
}

// Heard once, after the idle pass has shown what changed, without cutting the reader off.
void CKorvaView::Announce(const std::string& phrase) {
    if (!phrase.empty()) UiaRaiseNotificationEvent(GetSafeHwnd(), phrase.c_str());
}

// With the context current, after the scene: the cursor that adds points, or the selected
// control point where it shows or where it is carried to.
void CKorvaView::DrawKeyboardMarks() {
    const MarkColour colour = MarksColour(GetSysColor(COLOR_HIGHLIGHT));
    const double scale = CurrentPixelScale();
    CRect client;
    GetClientRect(&client);
    const Gesture gesture = GestureOf(m_settings);
    if (gesture == Gesture::AddPoint && m_keys.bCursorPlaced) {
        const CPoint pixel = PixelOf(m_keys.cursor);
        DrawCursorMark(pixel.x + 0.5, client.bottom - pixel.y - 0.5, scale, colour);
    }
    double window[3] = {};
    if (gesture == Gesture::MoveControlPoint && m_pPatch->m_bPicked && SelectedPointOnScreen(window))
        DrawControlPointMark(window[0], window[1], scale, colour);
}

// ---------------------------------------------------------------------------------------
// Configuration

// An accepted dialog takes effect at the next paint, as one edit; anything else changes
// nothing.
void CKorvaView::OnConfiguration() {
    const ViewMode nColourMode = ColourApplies(m_settings.m_nMode) ? m_settings.m_nMode : ModeIdle;
    const Lighting before = ViewLighting(nColourMode);
    if (m_pConfigDlg->DoModal() != IDOK) return;
    if (DoEdit(LightingChanged{nColourMode, before, DialogLighting(nColourMode)})) RequestRepaint();
}

// Light 0 is set here alone, so lighting whose light cannot reach the context changes
// nothing: the view never holds a light that the context does not. The dialog shows what
// is set, at its next opening.
bool CKorvaView::ApplyLighting(const Lighting& lighting, ViewMode nColourMode) {
    {
        CurrentContext context(this);
        if (!context.IsCurrent()) return false;
        m_fAmbient = lighting.fAmbient;
        m_fDiffuse = lighting.fDiffuse;
        m_nTexMode = lighting.nTexMode;
        for (int i = 0; i < 3; ++i) {
            m_ambientLight[i] = m_fAmbient;
            m_diffuseLight[i] = m_fDiffuse;
        }
        glLightfv(GL_LIGHT0, GL_AMBIENT, m_ambientLight);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, m_diffuseLight);
    }
    const std::array<double, 3>& colour = lighting.surfaceColour;
    if (nColourMode == ModeSurface) m_pSurface->SetColor(colour[0], colour[1], colour[2]);
    if (nColourMode == ModePatch) m_pPatch->SetColor(colour[0], colour[1], colour[2]);

    m_pConfigDlg->m_fAmbient = lighting.fAmbient;
    m_pConfigDlg->m_fDiffuse = lighting.fDiffuse;
    m_pConfigDlg->m_nTexMode = lighting.nTexMode;
    m_pConfigDlg->m_fRed = lighting.dialogColour[0];
    m_pConfigDlg->m_fGreen = lighting.dialogColour[1];
    m_pConfigDlg->m_fBlue = lighting.dialogColour[2];
    return true;
}

// The lighting in effect, with the colour the dialog showed and, in a surface mode, the
// surface's own.
Lighting CKorvaView::ViewLighting(ViewMode nColourMode) const {
    const CConfigDlg& dlg = *m_pConfigDlg;
    Lighting lighting = {m_fAmbient, m_fDiffuse, m_nTexMode, {dlg.m_fRed, dlg.m_fGreen, dlg.m_fBlue}, {}};
    const CBezierPatch* patch = nColourMode == ModeSurface ? m_pSurface : m_pPatch;
    if (nColourMode != ModeIdle) lighting.surfaceColour = {patch->m_color[0], patch->m_color[1], patch->m_color[2]};
    return lighting;
}

// The lighting the dialog was accepted with: its colour, widened, is the surface's.
Lighting CKorvaView::DialogLighting(ViewMode nColourMode) const {
    const CConfigDlg& dlg = *m_pConfigDlg;
    Lighting lighting = {dlg.m_fAmbient, dlg.m_fDiffuse, dlg.m_nTexMode, {dlg.m_fRed, dlg.m_fGreen, dlg.m_fBlue}, {}};
    if (nColourMode != ModeIdle) lighting.surfaceColour = {dlg.m_fRed, dlg.m_fGreen, dlg.m_fBlue};
    return lighting;
}

// ---------------------------------------------------------------------------------------
// Edits

bool CKorvaView::DoEdit(Edit edit) {
    if (!ApplyEdit(edit, Side::After)) return false;
    m_history.Record(std::move(edit));
    return true;
}

// The values of one side of an edit, exactly as it recorded them.
bool CKorvaView::ApplyEdit(const Edit& edit, Side side) {
    const bool after = side == Side::After;
    if (const auto* moved = std::get_if<PointMoved>(&edit)) {
        const Position& position = after ? moved->after : moved->before;
        double* ctrl = m_pPatch->m_ctrl[moved->index.nRow][moved->index.nCol];
        for (int k = 0; k < 3; ++k) ctrl[k] = position[static_cast<std::size_t>(k)];
    } else if (const auto* replaced = std::get_if<NetReplaced>(&edit)) {
        std::memcpy(m_pPatch->m_ctrl, (after ? replaced->after : replaced->before).ctrl, sizeof m_pPatch->m_ctrl);
    } else if (const auto* added = std::get_if<PointAdded>(&edit)) {
        const Position& p = added->position;
        if (after)
            GetDocument()->AddShape(new CPoint3D(p[0], p[1], p[2]));
        else
            GetDocument()->RemoveLastShape();
    } else if (const auto* cleared = std::get_if<PointsCleared>(&edit)) {
        if (after)
            GetDocument()->ClearShapes();
        else
            for (const Position& p : cleared->positions) GetDocument()->AddShape(new CPoint3D(p[0], p[1], p[2]));
    } else if (const auto* lighting = std::get_if<LightingChanged>(&edit)) {
        return ApplyLighting(after ? lighting->after : lighting->before, lighting->nColourMode);
    }
    return true;
}

ControlNet CKorvaView::PatchNet() const {
    ControlNet net;
    std::memcpy(net.ctrl, m_pPatch->m_ctrl, sizeof net.ctrl);
    return net;
}

void CKorvaView::OnEditUndo() { TakeStep(m_history.NextUndo(), Side::Before); }
void CKorvaView::OnEditRedo() { TakeStep(m_history.NextRedo(), Side::After); }

// A step taken back or done again repaints once, and the status bar says which, for the
// eye and, spoken, for the ear. A drag under way ends where it began.
void CKorvaView::TakeStep(const Edit* pEdit, Side side) {
    if (!pEdit) return;
    CancelDrag();
    const bool bRedo = side == Side::After;
    if (!ApplyEdit(*pEdit, side)) return;
    const std::string text = bRedo ? DescribeRedo(*pEdit) : DescribeUndo(*pEdit);
    if (bRedo)
        m_history.Redone();
    else
        m_history.Undone();
    if (CFrameWnd* pFrame = GetParentFrame()) pFrame->SetMessageText(text.c_str());
    Announce(text);
    RequestRepaint();
}

// The picture as shown, at the view's device pixels, and in the patch mode the net as text.
void CKorvaView::OnEditCopy() {
    CLIPBOARDPICTURE picture;
    const bool bPicture = ReadPicture(picture);
    if (!OpenClipboard(this)) return;
    EmptyClipboard();
    if (bPicture) SetClipboardData(CF_DIB, picture);
    if (m_settings.m_nMode == ModePatch) SetClipboardData(CF_TEXT, WriteNet(PatchNet()));
    CloseClipboard();
}

// The frame is drawn again into the back buffer, as the last paint drew it, and read there:
// what a swap has shown is not to be read back.
bool CKorvaView::ReadPicture(CLIPBOARDPICTURE& picture) {
    CRect client;
    GetClientRect(&client);
    if (client.right <= 0 || client.bottom <= 0) return false;
    CurrentContext context(this);
    if (!context.IsCurrent()) return false;
    DrawFrame();
    picture.width = client.right;
    picture.height = client.bottom;
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGB, GL_UNSIGNED_BYTE, picture.rgb.data());
    return true;
}

// A net in the text the copy writes becomes the patch's, as one edit; anything else is
// refused with one message, and the net stays as it was.
void CKorvaView::OnEditPaste() {
    if (m_settings.m_nMode != ModePatch) return;
    std::string text;
    bool bText = false;
    if (OpenClipboard(this)) {
        bText = GetClipboardData(CF_TEXT, text);
        CloseClipboard();
    }
    if (!bText) {
        AfxMessageBox("The clipboard holds no text to paste as a control net.", MB_ICONEXCLAMATION);
        return;
    }
    NetReplaced replaced = {PatchNet(), PatchNet()};
    const NetReading reading = ReadNet(text, replaced.after);
    if (!reading.bRead) {
        AfxMessageBox(reading.error.c_str(), MB_ICONEXCLAMATION);
        return;
    }
    CancelDrag();
    DoEdit(replaced);
    RequestRepaint();
}

// The selected control point, typed where it should go.
void CKorvaView::OnControlPointCoordinates() {
    if (!ControlPointCanBeSet(m_settings, m_pPatch->m_bPicked)) return;
    CancelDrag();
    const NetIndex index = {m_pPatch->m_nPickRow, m_pPatch->m_nPickCol};
    const double* ctrl = m_pPatch->m_ctrl[index.nRow][index.nCol];
    CControlPointDlg dlg(this, index, ctrl);
    if (dlg.DoModal() != IDOK) return;
    DoEdit(PointMoved{index, {ctrl[0], ctrl[1], ctrl[2]}, {dlg.m_dX, dlg.m_dY, dlg.m_dZ}});
    RequestRepaint();
}

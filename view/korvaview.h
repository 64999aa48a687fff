// The OpenGL view: display state, rendering context, scenes, commands and mouse handling.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "framework/afxwin.h"
#include "view/edithistory.h"
#include "view/viewkeys.h"
#include "view/viewrules.h"

class CKorvaDoc;
struct WindowTransform;
class CBezierPatch;
class CConfigDlg;

class CKorvaView : public CView {
    DECLARE_DYNCREATE(CKorvaView)

protected:
    CKorvaView();

public:
    ~CKorvaView() override;

    CKorvaDoc* GetDocument() const;
    void CheckGLError(const char* label);

    // The view's context, current on a client device context of its window for one scope
    // and released when the scope ends. OpenGL is called, and read, only while it is
    // current: a context that could not be made current has nothing to give.
    class CurrentContext {
    public:
        explicit CurrentContext(CKorvaView* pView);
        ~CurrentContext();
        CurrentContext(const CurrentContext&) = delete;
        CurrentContext& operator=(const CurrentContext&) = delete;
        bool IsCurrent() const { return m_bCurrent; }

    private:
        CClientDC m_dc;
        bool m_bCurrent;
    };

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    std::string GetAccessibleName() const override;
    std::string GetAccessibleDescription() const override;
    std::string GetKeysPrompt() const override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();

    afx_msg void OnArrow();
    afx_msg void OnAddPoint();
    afx_msg void OnShowCylinder();
    afx_msg void OnShowSurface();
    afx_msg void OnPlanePatch();
    afx_msg void OnRotate();
    afx_msg void OnDragControlPoints();
    afx_msg void OnShade();
    afx_msg void OnTexture();
    afx_msg void OnShowControlPoints();
    afx_msg void OnEnlarge();
    afx_msg void OnShrink();
    afx_msg void OnRestore();
    afx_msg void OnConfiguration();
    afx_msg void OnEditUndo();
    afx_msg void OnEditRedo();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnControlPointCoordinates();
    afx_msg void OnUpdateArrow(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAddPoint(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowCylinder(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowSurface(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePlanePatch(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRotate(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDragControlPoints(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShade(CCmdUI* pCmdUI);
    afx_msg void OnUpdateTexture(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowControlPoints(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEnlarge(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShrink(CCmdUI* pCmdUI);
    afx_msg void OnUpdateStatusText(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFileSave(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFileSaveAs(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditRedo(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnUpdateControlPointCoordinates(CCmdUI* pCmdUI);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    // Steps the command and mouse handlers share.
    void RequestRepaint();
    void ClearClassCursor();
    void SelectModelview();
    enum class ModelviewChange { NoContext, Refused, Kept };
    ModelviewChange ChangeModelview(const std::function<void()>& change, bool (*keeps)(double before, double after));

    DECLARE_MESSAGE_MAP()

private:
    // The view's record: commands, mouse handlers, the dialog and the scenes all work
    // on these directly. Outside the view, only its own dialog and the harness's door
    // (through which the tests and the bench read it, and set only the status text) reach it.
    friend class CConfigDlg;
    friend class ViewState;

    HGLRC m_hGLRC;
    std::string m_strStatus;
    CPoint m_ptDown;
    CPoint m_ptLast;
    double m_newPos[3] = {0.0, 0.0, 0.0};
    float m_fAmbient;
    float m_fDiffuse;
    CBezierPatch* m_pPatch;
    CBezierPatch* m_pSurface;
    CConfigDlg* m_pConfigDlg;
    bool m_bDragging;
    float m_ambientLight[4];
    float m_diffuseLight[4];
    int m_nTexMode;
    ViewSettings m_settings;  // the mode, the tool and the display toggles
    EditHistory m_history;    // the edits of the net, the points and the lighting

    // What the keyboard holds: whether it drives the view (its marks shown until the mouse
    // moves), the cursor that adds points, and how far a control point picked up by key
    // has been carried. A carried point is a drag (m_bDragging) like the mouse's.
    struct KeyboardHold {
        bool bDriving = false;
        CPoint ptMouse;  // where the last mouse move was, to tell a move from a repeat
        bool bCursorPlaced = false;
        ClientSpot cursor = {0.0, 0.0};
        double cursorPos[3] = {0.0, 0.0, 0.0};  // where a point added there would go
        CPoint carried;                         // logical pixels from where it was picked up
    };
    KeyboardHold m_keys;

    // The frame as a paint draws it, and the scene of the mode, with the context current.
    // Each scene sets the state it draws with and leaves it there for the next.
    void DrawFrame();
    void DrawScene();
    void SetUpLitScene();
    void DrawCylinder();
    void DrawSurface();

    void SaveLeavingOrientation();
    void EnterMode(ViewMode nMode, const double* pMatrix);
    // The holder of the colour and the orientations of the surface or the patch shown.
    CBezierPatch* ShownPatch() const;
    void ScaleScene(double factor);

    // What the idle update shows for the command of pCmdUI, by the view's rules: the display
    // modes as a radio group, the tools and toggles checked, the rest enabled or not.
    void ShowRadio(CCmdUI* pCmdUI) const;
    void ShowEnabledAndChecked(CCmdUI* pCmdUI) const;
    void ShowEnabled(CCmdUI* pCmdUI) const;

    // Every edit is done here, and recorded for undo; each caller repaints. False when it
    // could not be done (the lighting without the context), and then nothing changed.
    bool DoEdit(Edit edit);
    enum class Side { Before, After };
    bool ApplyEdit(const Edit& edit, Side side);
    bool ApplyLighting(const Lighting& lighting, ViewMode nColourMode);
    Lighting ViewLighting(ViewMode nColourMode) const;
    Lighting DialogLighting(ViewMode nColourMode) const;
    ControlNet PatchNet() const;
    void TakeStep(const Edit* pEdit, Side side);
    bool ReadPicture(CLIPBOARDPICTURE& picture);
    CPoint KeyboardMenuPoint();

    // A control point's drag, the mouse's and the keys' alike: begun from where the point
    // stands, previewed at a window position at the point's own depth, then committed as
    // one edit or cancelled.
    void BeginDrag(CPoint ptDown);
    void PreviewDragAt(const WindowTransform& t, double windowX, double windowY);
    void CommitDrag();
    void CancelDrag();

    // Mouse gestures, each with the context made current where it needs it.
    bool UnprojectCursor(const CurrentContext& context, CPoint point, double depth, double* pObject);
    void PickAndShowCursor(CPoint point);
    void PreviewDrag(CPoint point);
    void EndDrag(CPoint point);
    void ApplyRotation(CPoint point);
    void ShowCursorCoordinates(CPoint point);
    bool ShowCoordinatesAt(CPoint point, double* pNear);
    void AddPointAt(CPoint point);
    void ShowDragText(const double* old);
    bool Rotate(double dx, double dy);

    // Keys, each the keyboard's form of a gesture above.
    void TurnByKey(ArrowKey key, bool bFine);
    void MoveKeyCursor(const std::optional<ArrowKey>& key, bool bFine);
    void AddPointByKey();
    void WalkSelection(ArrowKey key);
    bool SelectControlPoint(NetIndex index, double* pWindow = nullptr);
    void PickUpByKey();
    void CarryByKey(ArrowKey key, bool bFine);
    void PutDownByKey();
    void PutBackByKey();
    bool ControlPointWindowPosition(const double* point, double* pWindow);
    bool SelectedPointOnScreen(double* pWindow);
    void AnnounceKey(UINT nChar, bool bFine, bool bWasCarrying, std::size_t nPointsBefore);
    void Announce(const std::string& phrase);
    std::size_t PointCount() const;
    // Device pixels to one logical pixel where the view shows, with or without the context.
    double PixelScale();
    void DrawKeyboardMarks();
};

// The OpenGL view: display state, rendering context, scenes, commands and mouse handling.
#pragma once

#include <string>

#include "framework/afxwin.h"

class CKorvaDoc;
class CBezierPatch;

enum ViewMode { ModeIdle = 0, ModeAddPoints = 1, ModeCylinder = 2, ModeSurface = 3, ModePatch = 4 };
enum MouseTool { ToolNone = 0, ToolRotate = 1, ToolMovePoints = 2 };

class CKorvaView : public CView {
    DECLARE_DYNCREATE(CKorvaView)

protected:
    CKorvaView();

public:
    ~CKorvaView() override;

    CKorvaDoc* GetDocument() const;
    void CheckGLError(const char* label);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // The view's record: commands, mouse handlers, the dialog and the scenes all work
    // on these directly.
    HGLRC m_hGLRC;
    std::string m_strStatus;
    CPoint m_ptDown;
    CPoint m_ptLast;
    double m_newPos[3] = {0.0, 0.0, 0.0};
    float m_fAmbient;
    float m_fDiffuse;
    CBezierPatch* m_pPatch;
    CBezierPatch* m_pSurface;
    bool m_bDragging;
    float m_ambientLight[4];
    float m_diffuseLight[4];
    int m_nTexMode;
    int m_nMode;
    int m_nTool;
    bool m_bShade;
    bool m_bShowControlPoints;
    bool m_bTexture;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()
};

#include "harness/view_state.h"

#include "view/korvaview.h"

int ViewState::Mode() const { return m_pView->m_nMode; }
void ViewState::SetMode(int nMode) const { m_pView->m_nMode = nMode; }
int ViewState::Tool() const { return m_pView->m_nTool; }
void ViewState::SetTool(int nTool) const { m_pView->m_nTool = nTool; }

bool ViewState::Shade() const { return m_pView->m_bShade; }
void ViewState::SetShade(bool bShade) const { m_pView->m_bShade = bShade; }
bool ViewState::ShowControlPoints() const { return m_pView->m_bShowControlPoints; }
void ViewState::SetShowControlPoints(bool bShow) const { m_pView->m_bShowControlPoints = bShow; }
bool ViewState::Texture() const { return m_pView->m_bTexture; }
void ViewState::SetTexture(bool bTexture) const { m_pView->m_bTexture = bTexture; }

const std::string& ViewState::Status() const { return m_pView->m_strStatus; }
void ViewState::SetStatus(const std::string& text) const { m_pView->m_strStatus = text; }

float ViewState::Ambient() const { return m_pView->m_fAmbient; }
float ViewState::Diffuse() const { return m_pView->m_fDiffuse; }
int ViewState::TexMode() const { return m_pView->m_nTexMode; }
void ViewState::SetTexMode(int nTexMode) const { m_pView->m_nTexMode = nTexMode; }

CBezierPatch* ViewState::Patch() const { return m_pView->m_pPatch; }
CBezierPatch* ViewState::Surface() const { return m_pView->m_pSurface; }
CConfigDlg* ViewState::ConfigDialog() const { return m_pView->m_pConfigDlg; }

bool ViewState::Dragging() const { return m_pView->m_bDragging; }
HGLRC ViewState::Context() const { return m_pView->m_hGLRC; }

/*
 * Forwards each call to the members of the view it was given, keeping no copy, so the view must
 * outlive it and a returned reference shows later changes.
 */
#include "harness/view_state.h"

#include "view/korvaview.h"

const ViewSettings& ViewState::Settings() const { return m_pView->m_settings; }
void ViewState::EnterMode(ViewMode nMode) const { m_pView->OnCmdMsg(ModeCommand(nMode), CN_COMMAND, nullptr); }

const std::string& ViewState::Status() const { return m_pView->m_strStatus; }
// Writes the member alone; nothing here asks the status pane to show it.
void ViewState::SetStatus(const std::string& text) const { m_pView->m_strStatus = text; }

float ViewState::Ambient() const { return m_pView->m_fAmbient; }
float ViewState::Diffuse() const { return m_pView->m_fDiffuse; }
int ViewState::TexMode() const { return m_pView->m_nTexMode; }

CBezierPatch* ViewState::Patch() const { return m_pView->m_pPatch; }
CBezierPatch* ViewState::Surface() const { return m_pView->m_pSurface; }
CConfigDlg* ViewState::ConfigDialog() const { return m_pView->m_pConfigDlg; }

bool ViewState::Dragging() const { return m_pView->m_bDragging; }
HGLRC ViewState::Context() const { return m_pView->m_hGLRC; }

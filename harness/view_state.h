// The view's observable state, read the way the tests and the bench need it: the one place
// outside the view that knows how the view keeps its record. What a command sets is read
// here and set only through the view's commands (EnterMode below, KorvaSession::Command and
// Turn), so that no test holds the view in a state that no user could bring about.
#pragma once

#include <string>

#include "framework/wgl.h"
#include "view/viewrules.h"

class CKorvaView;
class CBezierPatch;
class CConfigDlg;

class ViewState {
public:
    explicit ViewState(CKorvaView* pView) : m_pView(pView) {}

    // The mode, the tool and the display toggles.
    const ViewSettings& Settings() const;
    ViewMode Mode() const { return Settings().m_nMode; }
    MouseTool Tool() const { return Settings().m_nTool; }
    bool Shade() const { return Settings().m_bShade; }
    bool ShowControlPoints() const { return Settings().m_bShowControlPoints; }
    bool Texture() const { return Settings().m_bTexture; }

    // Enters the mode through the view's own command for it, as its button does (the mode's
    // orientation loaded, the tool dropped, the surfaces unshaded), but with no idle pass
    // after it: what the buttons show still belongs to the mode before.
    void EnterMode(ViewMode nMode) const;

    // The text the status pane shows while a gesture can write it. A test sets it to see
    // whether a gesture writes it.
    const std::string& Status() const;
    void SetStatus(const std::string& text) const;

    // The light and material values as the last accepted dialog left them.
    float Ambient() const;
    float Diffuse() const;
    int TexMode() const;

    // The objects the view owns for its whole life: the editable patch, the holder of the
    // built-in surface's colour and orientations, and the lighting dialog.
    CBezierPatch* Patch() const;
    CBezierPatch* Surface() const;
    CConfigDlg* ConfigDialog() const;

    bool Dragging() const;
    HGLRC Context() const;

private:
    CKorvaView* m_pView;
};

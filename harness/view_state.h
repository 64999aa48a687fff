// The view's observable state, read and set the way the tests and the bench need it: the
// one place outside the view that knows how the view keeps its record.
#pragma once

#include <string>

#include "framework/wgl.h"

class CKorvaView;
class CBezierPatch;
class CConfigDlg;

class ViewState {
public:
    explicit ViewState(CKorvaView* pView) : m_pView(pView) {}

    // The display mode (ViewMode) and the mouse tool (MouseTool).
    int Mode() const;
    void SetMode(int nMode) const;
    int Tool() const;
    void SetTool(int nTool) const;

    // The display toggles.
    bool Shade() const;
    void SetShade(bool bShade) const;
    bool ShowControlPoints() const;
    void SetShowControlPoints(bool bShow) const;
    bool Texture() const;
    void SetTexture(bool bTexture) const;

    // The text the status pane shows while a gesture can write it.
    const std::string& Status() const;
    void SetStatus(const std::string& text) const;

    // The light and material values as the last accepted dialog left them.
    float Ambient() const;
    float Diffuse() const;
    int TexMode() const;
    void SetTexMode(int nTexMode) const;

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

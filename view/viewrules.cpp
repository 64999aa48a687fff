#include "view/viewrules.h"

#include <cfloat>
#include <cmath>

#include "resources/resource.h"

namespace {

// Scaling and shading apply to the surfaces, but not while a control point may be dragged.
bool ScalingApplies(const ViewSettings& s) {
    return InSurfaceMode(s.m_nMode) && !(s.m_nMode == ModePatch && s.m_nTool == ToolMovePoints);
}

}  // namespace

CommandState CommandStateOf(UINT nID, const ViewSettings& s) {
    switch (nID) {
    case ID_ARROW:
        return {true, s.m_nMode == ModeIdle};
    case ID_ADD_POINT:
        return {true, s.m_nMode == ModeAddPoints};
    case ID_SHOW_CYLINDER:
        return {true, s.m_nMode == ModeCylinder};
    case ID_SHOW_SURFACE:
        return {true, s.m_nMode == ModeSurface};
    case ID_PLANE_PATCH:
        return {true, s.m_nMode == ModePatch};
    case ID_ROTATE:
        return {InSurfaceMode(s.m_nMode), s.m_nTool == ToolRotate};
    case ID_ENLARGE:
    case ID_SHRINK:
        return {ScalingApplies(s), false};
    case ID_SHADE:
        return {ScalingApplies(s), s.m_bShade};
    case ID_TEXTURE:
        return {s.m_nMode == ModePatch && s.m_bShade, s.m_bTexture};
    case ID_SHOW_CONTROL_POINTS:
        return {s.m_nMode == ModePatch, s.m_bShowControlPoints};
    case ID_DRAG_CONTROL_POINTS:
        return {s.m_nMode == ModePatch && s.m_bShowControlPoints, s.m_nTool == ToolMovePoints};
    case ID_EDIT_PASTE:
        return {s.m_nMode == ModePatch, false};  // only the patch's net is pasted
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
        return {false, false};  // nothing is ever written to disk
    default:
        return {true, false};
    }
}

bool StatusShows(const ViewSettings& s) {
    return s.m_nMode == ModeAddPoints || s.m_nTool == ToolRotate ||
           (s.m_nMode == ModePatch && s.m_nTool == ToolMovePoints);
}

bool ControlPointCanBeSet(const ViewSettings& s, bool bPicked) {
    return GestureOf(s) == Gesture::MoveControlPoint && bPicked;
}

bool InSurfaceMode(ViewMode nMode) { return nMode == ModeCylinder || nMode == ModeSurface || nMode == ModePatch; }

// Every mode starts with no tool; the surface and the patch start unshaded, while the
// cylinder keeps the shade flag it finds.
ViewSettings Entered(const ViewSettings& settings, ViewMode nMode) {
    ViewSettings entered = settings;
    entered.m_nMode = nMode;
    entered.m_nTool = ToolNone;
    if (nMode == ModeSurface || nMode == ModePatch) entered.m_bShade = false;
    return entered;
}

UINT ModeCommand(ViewMode nMode) {
    switch (nMode) {
    case ModeAddPoints:
        return ID_ADD_POINT;
    case ModeCylinder:
        return ID_SHOW_CYLINDER;
    case ModeSurface:
        return ID_SHOW_SURFACE;
    case ModePatch:
        return ID_PLANE_PATCH;
    case ModeIdle:
        break;
    }
    return ID_ARROW;
}

// The first that applies: a rotation in the surface modes, then the patch's control points,
// then adding points.
Gesture GestureOf(const ViewSettings& s) {
    if (InSurfaceMode(s.m_nMode) && s.m_nTool == ToolRotate) return Gesture::Rotate;
    if (s.m_nMode == ModePatch && s.m_nTool == ToolMovePoints) return Gesture::MoveControlPoint;
    if (s.m_nMode == ModeAddPoints) return Gesture::AddPoint;
    return Gesture::None;
}

bool ColourApplies(ViewMode nMode) { return nMode == ModeSurface || nMode == ModePatch; }

bool TexModeApplies(ViewMode nMode) { return nMode == ModePatch; }

double DragLength(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// 12 degrees for every 50 pixels of drag.
double DragAngle(double length) { return length / 50.0 * 12.0; }

double DragLengthFor(double angle) { return angle / 12.0 * 50.0; }

// The context keeps its matrices in single precision. Some 130 enlargements take them past
// its largest number, and a rotation then turns the infinities into NaN, which no shrink or
// restore of the scale undoes; some 120 shrinks take them below its smallest normal number,
// where halving loses digits until the orientation is zero, which no enlargement undoes.
bool StaysFinite(double, double after) { return std::isfinite(after); }

bool KeepsItsDigits(double before, double after) {
    return std::isfinite(after) && (before == 0.0 || std::fabs(after) >= FLT_MIN);
}

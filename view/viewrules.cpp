#include "view/viewrules.h"

#include <cfloat>
#include <cmath>

#include "resources/resource.h"

namespace {

// Scaling and shading apply to the surfaces, but not while a control point may be dragged.
bool ScalingApplies(const ViewSettings& s) {
    return InSurfaceMode(s.nMode) && !(s.nMode == ModePatch && s.nTool == ToolMovePoints);
}

}  // namespace

CommandState CommandStateOf(UINT nID, const ViewSettings& s) {
    switch (nID) {
    case ID_ARROW:
        return {true, s.nMode == ModeIdle};
    case ID_ADD_POINT:
        return {true, s.nMode == ModeAddPoints};
    case ID_SHOW_CYLINDER:
        return {true, s.nMode == ModeCylinder};
    case ID_SHOW_SURFACE:
        return {true, s.nMode == ModeSurface};
    case ID_PLANE_PATCH:
        return {true, s.nMode == ModePatch};
    case ID_ROTATE:
        return {InSurfaceMode(s.nMode), s.nTool == ToolRotate};
    case ID_ENLARGE:
    case ID_SHRINK:
        return {ScalingApplies(s), false};
    case ID_SHADE:
        return {ScalingApplies(s), s.bShade};
    case ID_TEXTURE:
        return {s.nMode == ModePatch && s.bShade, s.bTexture};
    case ID_SHOW_CONTROL_POINTS:
        return {s.nMode == ModePatch, s.bShowControlPoints};
    case ID_DRAG_CONTROL_POINTS:
        return {s.nMode == ModePatch && s.bShowControlPoints, s.nTool == ToolMovePoints};
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
        return {false, false};  // nothing is ever written to disk
    default:
        return {true, false};
    }
}

bool StatusShows(const ViewSettings& s) {
    return s.nMode == ModeAddPoints || s.nTool == ToolRotate || (s.nMode == ModePatch && s.nTool == ToolMovePoints);
}

bool InSurfaceMode(int nMode) { return nMode == ModeCylinder || nMode == ModeSurface || nMode == ModePatch; }

// Every mode starts with no tool; the surface and the patch start unshaded, while the
// cylinder keeps the shade flag it finds.
ViewSettings Entered(const ViewSettings& settings, int nMode) {
    ViewSettings entered = settings;
    entered.nMode = nMode;
    entered.nTool = ToolNone;
    if (nMode == ModeSurface || nMode == ModePatch) entered.bShade = false;
    return entered;
}

bool ColourApplies(int nMode) { return nMode == ModeSurface || nMode == ModePatch; }

bool TexModeApplies(int nMode) { return nMode == ModePatch; }

double DragLength(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// 12 degrees for every 50 pixels of drag.
double DragAngle(double length) { return length / 50.0 * 12.0; }

// The context keeps its matrices in single precision. Some 130 enlargements take them past
// its largest number, and a rotation then turns the infinities into NaN, which no shrink or
// restore of the scale undoes; some 120 shrinks take them below its smallest normal number,
// where halving loses digits until the orientation is zero, which no enlargement undoes.
bool StaysFinite(double, double after) { return std::isfinite(after); }

bool KeepsItsDigits(double before, double after) {
    return std::isfinite(after) && (before == 0.0 || std::fabs(after) >= FLT_MIN);
}

#include "view/viewdescription.h"

#include "framework/text/format.h"

namespace {

// The texture flag outlives the patch mode, but only the patch is ever textured.
const char* SurfaceLook(const ViewSettings& s, bool textureApplies) {
    if (!s.m_bShade) return "wireframe";
    return textureApplies && s.m_bTexture ? "textured" : "shaded";
}

std::string Scene(const ViewSettings& s, std::size_t nPoints) {
    switch (s.m_nMode) {
    case ModeAddPoints:
        return "Points, " + std::to_string(nPoints) + (nPoints == 1 ? " point" : " points") +
               " added. Clicking adds a point";
    case ModeCylinder: return "Cylinder-like surface, shaded";
    case ModeSurface:
        return std::string("Bezier surface, ") + SurfaceLook(s, false);
    case ModePatch:
        return std::string("Bezier patch, ") + SurfaceLook(s, true) + ", control net " +
               (s.m_bShowControlPoints ? "shown" : "hidden");
    case ModeIdle:
        break;
    }
    return "Nothing shown";
}

}  // namespace

std::string DescribeView(const ViewSettings& settings, std::size_t nPoints) {
    std::string text = Scene(settings, nPoints) + ".";
    if (settings.m_nTool == ToolRotate) text += " Dragging rotates the scene.";
    if (settings.m_nTool == ToolMovePoints) text += " Dragging moves control points.";
    return text;
}

std::string DescribeKeyboardCursor(const double position[3]) {
    std::string text;
    Format(text, "Keyboard cursor at X %0.3f, Y %0.3f, Z %0.3f.", position[0], position[1], position[2]);
    return text;
}

// Rows and columns are counted from 1, as a listener counts them. A selected point's
// coordinates can be typed, which a listener cannot see on the menu it never opened.
std::string DescribeControlPoint(NetIndex index, const double position[3], bool bCarried) {
    std::string text;
    Format(text, "Control point row %d, column %d %s (%0.3f, %0.3f, %0.3f).", index.nRow + 1, index.nCol + 1,
           bCarried ? "carried to" : "selected, at", position[0], position[1], position[2]);
    if (!bCarried) text += " F2 types its coordinates.";
    return text;
}

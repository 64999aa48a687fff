#include "view/viewdescription.h"

#include "view/korvaview.h"

namespace {

const char* SurfaceLook(const ViewDescriptionInput& in, bool textureApplies) {
    if (!in.bShade) return "wireframe";
    return textureApplies && in.bTexture ? "textured" : "shaded";
}

std::string Scene(const ViewDescriptionInput& in) {
    switch (in.nMode) {
    case ModeAddPoints:
        return "Points, " + std::to_string(in.nPoints) + (in.nPoints == 1 ? " point" : " points") +
               " added. Clicking adds a point";
    case ModeCylinder: return "Cylinder-like surface, shaded";
    case ModeSurface: return std::string("Bezier surface, ") + SurfaceLook(in, false);
    case ModePatch:
        return std::string("Bezier patch, ") + SurfaceLook(in, true) + ", control net " +
               (in.bShowControlPoints ? "shown" : "hidden");
    default: return "Nothing shown";
    }
}

}  // namespace

std::string DescribeView(const ViewDescriptionInput& in) {
    std::string text = Scene(in) + ".";
    if (in.nTool == ToolRotate) text += " Dragging rotates the scene.";
    if (in.nTool == ToolMovePoints) text += " Dragging moves control points.";
    return text;
}

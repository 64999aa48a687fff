// What the view shows, in words, for a screen reader: a plain function of the view's state.
#pragma once

#include <cstddef>
#include <string>

struct ViewDescriptionInput {
    int nMode;                   // ViewMode
    int nTool;                   // MouseTool
    bool bShade;
    bool bTexture;
    bool bShowControlPoints;
    std::size_t nPoints;         // the points added so far
};

// "Bezier patch, textured, control net shown. Dragging moves control points." and the like.
std::string DescribeView(const ViewDescriptionInput& in);

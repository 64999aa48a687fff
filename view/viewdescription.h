// What the view shows, in words, for a screen reader: a plain function of the view's record.
#pragma once

#include <cstddef>
#include <string>

#include "view/viewkeys.h"
#include "view/viewrules.h"

// "Bezier patch, textured, control net shown. Dragging moves control points." and the like;
// nPoints is the number of points added so far.
std::string DescribeView(const ViewSettings& settings, std::size_t nPoints);

// What the keyboard holds, in words that follow the view's description: the cursor that
// adds points, at the scene position a point would take, or a control point of the patch,
// selected or carried, at its position or the one it would be put down at.
std::string DescribeKeyboardCursor(const double position[3]);
std::string DescribeControlPoint(NetIndex index, const double position[3], bool bCarried);

// What the view shows, in words, for a screen reader: a plain function of the view's record.
#pragma once

#include <cstddef>
#include <string>

#include "view/viewrules.h"

// "Bezier patch, textured, control net shown. Dragging moves control points." and the like;
// nPoints is the number of points added so far.
std::string DescribeView(const ViewSettings& settings, std::size_t nPoints);

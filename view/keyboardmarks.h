// The marks that show what the keyboard holds in the view, drawn over the finished scene in
// window pixels (x to the right, y upward, as OpenGL counts), with the context current. Their
// sizes are logical pixels, each `scale` window pixels, so they look alike at every scale.
#pragma once

#include "view/viewkeys.h"

// A cross with a gap at its centre, where the next point would be added.
void DrawCursorMark(double x, double y, double scale, const MarkColour& colour);
// A square ring around a control point, which is drawn 8 pixels wide inside it.
void DrawControlPointMark(double x, double y, double scale, const MarkColour& colour);

// What the keyboard does in the view, as plain rules: which keys are arrows, the turn one
// press gives, how far one press moves what the keyboard holds, the walk over the control
// net, and the colour that marks what the keyboard holds. Values in and out, with neither
// OpenGL nor a window.
#pragma once

#include <optional>

#include "framework/afxtypes.h"

enum class ArrowKey { Left, Right, Up, Down };

// The arrow a virtual key is, if it is one.
std::optional<ArrowKey> ArrowOf(UINT nChar);

// Enter and Space put down, add or pick up, as a click does.
bool IsClickKey(UINT nChar);

// The drag, in pixels with y upward as OpenGL counts, whose release turns the scene as one
// press does: 15 degrees, or 1 with Shift. Left and Right turn about the screen's vertical
// axis, Up and Down about its horizontal axis, each the way a drag in that direction does.
struct DragVector {
    double dx;
    double dy;
};
DragVector KeyTurnDrag(ArrowKey key, bool bFine);
// The degrees of that turn.
double KeyTurnAngle(bool bFine);

// A spot of the client area in device pixels, y downward. Steps of whole logical pixels fall
// between device pixels at a fractional scale, so a spot keeps the fraction.
struct ClientSpot {
    double x;
    double y;
};

// How far one press moves the keyboard cursor or a carried control point, in logical pixels
// with y downward: 10, or 1 with Shift, the same distance on the screen at every scale.
CPoint KeyStep(ArrowKey key, bool bFine);

// A spot moved by a step of logical pixels, each `scale` device pixels, and kept inside a
// client area of width by height device pixels.
ClientSpot MovedWithin(ClientSpot spot, CPoint step, double scale, int width, int height);

// The device pixel a spot lies in, the one a pointer over that spot reports.
CPoint PixelOf(ClientSpot spot);

// A control point of the 4 by 4 net, as the pick counts it: m_ctrl[nRow][nCol].
struct NetIndex {
    int nRow;
    int nCol;
    bool operator==(const NetIndex&) const = default;
};

// The control point an arrow selects next. In the patch's home orientation the row index
// runs to the right and the column index downward, so Left and Right move along the one and
// Up and Down along the other; the net's edge stops the walk.
NetIndex WalkNet(NetIndex from, ArrowKey key);

// The colour of the marks: the palette's highlight (a COLORREF, 0x00BBGGRR), blended toward
// white as far as needed to stand at least 3:1 against the black view.
struct MarkColour {
    float r;
    float g;
    float b;
};
MarkColour MarksColour(DWORD highlight);

// The contrast of a colour (each channel 0 to 1) against black, as WCAG measures it.
double ContrastOnBlack(MarkColour colour);

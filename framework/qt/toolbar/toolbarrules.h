// The toolbar's rules that need no window: the sides a docking style allows, where a dragged
// bar lands, and where a key takes the keyboard along the buttons. Plain values in and out,
// so that a table tests them without a display. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QPoint>
#include <QSize>
#include <Qt>
#include <vector>

#include "framework/afxtypes.h"

namespace fw {

// The sides a docking style (its CBRS_ALIGN_ bits) allows.
Qt::ToolBarAreas AreasForStyle(DWORD style);
// The side a bar of this style docks on when no side is asked for: the bottom, left or
// right when its style names one, in that order, or else the top.
Qt::ToolBarArea FirstAreaForStyle(DWORD style);

// The frame as a dragged bar sees it, in the frame's coordinates.
struct DockSides {
    QSize frame;
    int top;     // where the menu bar ends
    int bottom;  // where the status bar begins
    int depth;   // how far in from a side a bar let go still docks on it
    Qt::ToolBarAreas allowed;
};

// The side a bar let go at pos docks on: within the depth of a docked bar from a side, the
// top and bottom first; over the menu bar, the top. NoToolBarArea outside the frame, over
// its middle, or on a side the bar may not dock on.
Qt::ToolBarArea SideAt(const DockSides& sides, QPoint pos);

enum class Landing { Stays, Floats, Docks };

// What a dragged bar does as it is let go over a side (NoToolBarArea: over none): there it
// docks, unless it is docked on that very side already; over none a docked bar floats and
// a floating one stays where it is. dockedOn is the side the bar is docked on, or, floating,
// the side it last docked on.
Landing LandingOf(bool floating, Qt::ToolBarArea dockedOn, Qt::ToolBarArea over);

// What a key does to the keyboard on the bar, the buttons being those it may stop on
// (enabled and shown) or not.
struct BarStep {
    enum Kind {
        NotOurs,  // the key is someone else's
        Stay,     // the bar's key, but there is nowhere to go
        MoveTo,   // to the button at index
        Press,    // clicks the button the keyboard is on
        Leave,    // back to the frame's centre
    } kind;
    int index = -1;
};

// The first button the keyboard may stop on from index from on, stepping by step (1 or -1)
// and wrapping round; -1 when there is none.
int NextButton(const std::vector<bool>& stops, int from, int step);

// The arrows along the bar (and across it, where across is true) go to the next stop or the
// one before, Home and End to the first and the last, Space and Enter press, Escape leaves.
// The keypad's keys come with the same codes.
BarStep StepFor(int key, int at, const std::vector<bool>& stops, bool along, bool across);

}  // namespace fw

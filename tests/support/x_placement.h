// Where the X server has a top-level window and the window manager's frame around it, in the
// screen's own pixels: what a user sees, whatever the program believes.
#pragma once

#include <QMargins>
#include <QRect>
#include <iosfwd>

class QWidget;

struct XPlacement {
    QRect client;      // the window itself, on the root window
    QMargins extents;  // the manager's frame around it (_NET_FRAME_EXTENTS); none when unframed
    QRect workArea;    // the manager's work area (_NET_WORKAREA), or the whole screen

    QRect Outer() const { return client.marginsAdded(extents); }
    bool Fits() const { return workArea.contains(Outer()); }
};

// Asked of the X server; an empty client rectangle when it cannot be.
XPlacement XPlacementOf(const QWidget* window);

// The same once it has held still for a while (up to 20 s): the manager frames and places a
// window a moment after it shows, and the program may answer that with a move of its own.
XPlacement SettledXPlacementOf(const QWidget* window);

// As a failed expectation names them: 1276x774 at 2,20.
void PrintTo(const QSize& size, std::ostream* os);
void PrintTo(const QRect& rect, std::ostream* os);

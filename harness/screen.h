// The window system's own screen and pointer, as a user sees and moves them.
//
// On X they are the X server's. A Wayland client can neither read the screen nor move the
// pointer, so the Wayland tests run under a compositor nested in the X server
// (scripts/on-weston): its output fills the X screen at the origin, one output pixel to a
// screen pixel, and its kiosk shell shows the main window full-screen there. The X screen
// then shows what the compositor shows, and the X pointer is the compositor's pointer.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class QWidget;
class QWindow;

bool OnWayland();

// The screen pixel under a position in a window, given in the window's logical pixels.
QPoint ScreenPixelOf(const QWindow* window, QPoint logical);
QPoint ScreenPixelOf(const QWidget* widget, QPoint logical);
// The screen pixels that a window covers.
QRect ScreenRectOf(const QWindow* window);

// What the screen shows in a rectangle of its pixels; a null image when it cannot be read.
QImage ScreenPicture(QRect pixels);
// The same once it holds still, and differs from `before` unless it keeps that for a while:
// a compositor shows a client's new frame only at its next repaint.
QImage SettledScreenPicture(QRect pixels, const QImage& before = {});
// The screen's last pixel, bottom right.
QPoint ScreenCorner();

// The real pointer, moved and pressed by the window system; each returns once the
// window system has done it, not once the program has heard it.
void MovePointerTo(QPoint screenPixel);
// Leaves the pointer in the screen's last pixel, where a nested Wayland compositor has it
// too: it adds up the X pointer's moves from where it thinks the pointer lies, which under
// the desktop shell is not where X has it at first.
void ParkPointerInCorner();
void PressLeftButton();
void ReleaseLeftButton();
// A key of the keyboard, by its X name ("F6"), pressed or let go.
void PressKey(const char* name);
void ReleaseKey(const char* name);
// Two clicks at once, as quick as a user's double click however busy the machine is.
void DoubleClickLeftButton();
// Presses the left button at one screen pixel, moves it in steps to another and lets go
// there, at a hand's pace: a window system takes the pointer over a moment after the program
// asks it to, and a release before that would leave it waiting. False when the program never
// heard the press.
bool DragWithLeftButton(QPoint from, QPoint to);

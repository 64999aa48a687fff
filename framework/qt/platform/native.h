// The display and the desktop, the room the others stand on; this header is its centre, the
// Qt side of a window. Framework sources only: the application never sees it.
//
// What the room holds. Start-up: whether a window system that Qt would try is there, asked
// before Qt is (displayprobe), the questions a terminal asks (commandline), and the entry
// point that makes the runtime and runs the application (winmain, startup). Windows: a
// window's Qt side is a NativeHandle, below, either a widget (the frame, its bars, a dialog
// and its controls) or a native surface window (the view's, viewwindow, whose Wayland
// surface can be told to refuse input, surfaceinput). On the view's window: pixel formats,
// GL contexts and device contexts (wgl, dc), the pointer's capture and cursors (input). And
// what the desktop offers a program: its highlight colour, its help viewer, its clipboard.
//
// What it stands on: Qt's Gui and its platform plug-ins, X and Wayland asked directly only
// where Qt has no question for them, and the runtime (core/) for what outlives a call.
//
// What it promises the rest. What differs between a widget and a surface window is done in
// NativeHandle and nowhere else. Where X and Wayland differ in what the other rooms must do,
// this room answers the question (OnlyPressesGrabThePointer, KeyboardFollowsTheClick,
// RefuseSurfaceInput), so that they ask it rather than the platform's name. The view hears
// sizes and positions in device pixels, the screen's own.
#pragma once

#include "framework/qt/private.h"

#include <QPointer>
#include <QSurfaceFormat>
#include <QWidget>
#include <QWindow>
#include <map>
#include <vector>

#include "framework/dc.h"
#include "framework/input.h"
#include "framework/wnd.h"

struct HDC__ {
    CWnd* owner = nullptr;
    // The formats chosen for this window; a pixel format is an index into them, from 1.
    std::vector<QSurfaceFormat> formats;
    int pixelFormat = 0;  // 0 until SetPixelFormat succeeds
};

namespace fw {

// A window's Qt side: a widget (frame, bars, dialog, controls) or a native surface window
// (the view). What differs between the two is done here and nowhere else.
class NativeHandle {
public:
    void Attach(QWidget* widget) { m_widget = widget; }
    void Attach(QWindow* window) { m_window = window; }
    QWidget* AsWidget() const { return m_widget.data(); }
    QWindow* AsWindow() const { return m_window.data(); }
    bool Exists() const { return m_widget || m_window; }

    bool IsVisible() const;
    // In device pixels: a surface window is drawn at the screen's full resolution.
    QSize ClientSize() const;
    // A client position to the screen's, both in device pixels.
    QPoint ClientToScreen(QPoint client) const;
    void RequestRepaint();
    void ShowCursor(const QCursor& cursor);
    // Takes or gives back the pointer; false when the window system refused it (Wayland
    // always does, X does while another client holds it). Only a grab taken is given back.
    bool GrabMouse(bool grab);
    // Deletes the Qt side, and with a widget its children.
    void Destroy();

private:
    QPointer<QWidget> m_widget;
    QPointer<QWindow> m_window;
    bool m_grabbing = false;
};

struct WndNative : NativeHandle {
    HDC__ dc;
    HCURSOR classCursor = nullptr;
    std::map<int, CWnd*> children;  // dialog items by id; not owned
};

// The window that last received mouse input (or holds the capture); SetCursor acts on it.
void NoteMouseWindow(CWnd* wnd);
CWnd* MouseWindow();
void SetCaptureWindow(CWnd* wnd);
// The pointer has gone from the window to another, which shows the arrow (unless the window
// holds the capture): coming back, the window shows it too until a handler sets a cursor.
void NotePointerLeft(CWnd* wnd);
// Whether the window system grabs the pointer only for a pressed button, by itself.
bool OnlyPressesGrabThePointer();
// Whether the window system gives the keyboard to whichever surface a click lands on, a
// native child window's own among them.
bool KeyboardFollowsTheClick();

}  // namespace fw

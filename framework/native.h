// The Qt side of a window. Framework sources only: the application never sees it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <map>

#include "framework/dc.h"
#include "framework/input.h"
#include "framework/wnd.h"

struct HDC__ {
    CWnd* owner = nullptr;
    int pixelFormat = 0;  // 0 until SetPixelFormat succeeds
};

namespace fw {

struct WndNative {
    CWnd* owner = nullptr;
    QPointer<QWidget> widget;  // the window as a widget (frame, bars, dialog, controls)
    QPointer<QWindow> window;  // or as a native surface window (the view)
    HDC__ dc;
    HCURSOR classCursor = nullptr;
    std::map<int, CWnd*> children;  // dialog items by id; not owned

    QWidget* AsWidget() const { return widget.data(); }
    bool Exists() const { return widget || window; }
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

}  // namespace fw

// Cursors and mouse capture: the arrow, cross and size-all cursors, the class cursor and
// the capture that follows the pointer. Other stock cursors and cursor resources are not
// offered, since nothing asks for them.
#include "framework/input.h"

#include <QCursor>
#include <QGuiApplication>

#include "framework/qt/native.h"

struct HCURSOR__ {
    int id;
    Qt::CursorShape shape;
};

namespace {

const HCURSOR__ kArrow{IDC_ARROW.value, Qt::ArrowCursor};
const HCURSOR__ kCross{IDC_CROSS.value, Qt::CrossCursor};
const HCURSOR__ kSizeAll{IDC_SIZEALL.value, Qt::SizeAllCursor};

CWnd* g_mouseWindow = nullptr;
CWnd* g_captureWindow = nullptr;
HCURSOR g_cursor = &kArrow;

void ShowCursorOn(CWnd* wnd, HCURSOR cursor) {
    if (!wnd || !cursor) return;
    wnd->Native().ShowCursor(QCursor(cursor->shape));
}

}  // namespace

namespace fw {

void NoteMouseWindow(CWnd* wnd) { g_mouseWindow = wnd; }
CWnd* MouseWindow() { return g_mouseWindow; }
void SetCaptureWindow(CWnd* wnd) { g_captureWindow = wnd; }

void NotePointerLeft(CWnd* wnd) {
    if (!wnd || wnd == g_captureWindow) return;
    g_cursor = &kArrow;
    ShowCursorOn(wnd, g_cursor);
}

// Wayland lets no client take the pointer; instead the surface that a button was pressed
// on hears the pointer everywhere until the release, which is all a gesture needs.
bool OnlyPressesGrabThePointer() { return QGuiApplication::platformName().startsWith("wayland"); }

int CursorIdOf(HCURSOR hCursor) { return hCursor ? hCursor->id : 0; }

HCURSOR ClassCursor(HWND hWnd) { return hWnd ? hWnd->Native().classCursor : nullptr; }

}  // namespace fw

HCURSOR LoadCursor(void*, CursorId id) {
    if (id.value == IDC_ARROW.value) return &kArrow;
    if (id.value == IDC_CROSS.value) return &kCross;
    if (id.value == IDC_SIZEALL.value) return &kSizeAll;
    return nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor) {
    HCURSOR previous = g_cursor;
    g_cursor = hCursor;
    ShowCursorOn(g_captureWindow ? g_captureWindow : g_mouseWindow, hCursor);
    return previous;
}

HCURSOR GetCursor() { return g_cursor; }

BOOL ReleaseCapture() {
    if (g_captureWindow && !fw::OnlyPressesGrabThePointer()) g_captureWindow->Native().GrabMouse(false);
    g_captureWindow = nullptr;
    return TRUE;
}

HWND GetCapture() { return g_captureWindow; }

DWORD SetClassLong(HWND hWnd, int nIndex, LONG dwNewLong) {
    if (!hWnd || nIndex != GCL_HCURSOR) return 0;
    HCURSOR previous = hWnd->Native().classCursor;
    hWnd->Native().classCursor = reinterpret_cast<HCURSOR>(dwNewLong);
    return static_cast<DWORD>(fw::CursorIdOf(previous));
}

// Cursors and mouse capture: the arrow, cross and size-all cursors, the class cursor and
// the capture that follows the pointer. Other stock cursors and cursor resources are not
// offered, since nothing asks for them.
#include "framework/input.h"

#include <QCursor>
#include <QGuiApplication>

#include "framework/qt/platform/native.h"
#include "framework/qt/core/runtime.h"
#include "framework/testing/probes.h"

struct HCURSOR__ {
    int id;
    Qt::CursorShape shape;
};

namespace {

constexpr HCURSOR__ kArrow{IDC_ARROW.value, Qt::ArrowCursor};
constexpr HCURSOR__ kCross{IDC_CROSS.value, Qt::CrossCursor};
constexpr HCURSOR__ kSizeAll{IDC_SIZEALL.value, Qt::SizeAllCursor};

void ShowCursorOn(CWnd* wnd, HCURSOR cursor) {
    if (!wnd || !cursor) return;
    wnd->Native().ShowCursor(QCursor(cursor->shape));
}

}  // namespace

namespace fw {

void NoteMouseWindow(CWnd* wnd) { GetRuntime().mouseWindow = wnd; }
CWnd* MouseWindow() { return GetRuntime().mouseWindow; }
void SetCaptureWindow(CWnd* wnd) { GetRuntime().captureWindow = wnd; }

void NotePointerLeft(CWnd* wnd) {
    Runtime& runtime = GetRuntime();
    if (!wnd || wnd == runtime.captureWindow) return;
    runtime.cursor = &kArrow;
    ShowCursorOn(wnd, runtime.cursor);
}

namespace {
bool OnWayland() { return QGuiApplication::platformName().startsWith("wayland"); }
}  // namespace

// Wayland lets no client take the pointer; instead the surface that a button was pressed
// on hears the pointer everywhere until the release, which is all a gesture needs.
bool OnlyPressesGrabThePointer() { return OnWayland(); }

// A Wayland compositor focuses the surface clicked, and no client can refuse it.
bool KeyboardFollowsTheClick() { return OnWayland(); }

int CursorIdOf(HCURSOR hCursor) { return hCursor ? hCursor->id : 0; }

HCURSOR ClassCursor(HWND hWnd) { return hWnd ? hWnd->Native().classCursor : nullptr; }

}  // namespace fw

// Qt keeps the modifiers of the input event it is delivering, which is the message's.
SHORT GetKeyState(int nVirtKey) {
    Qt::KeyboardModifier modifier = Qt::NoModifier;
    if (nVirtKey == VK_SHIFT) modifier = Qt::ShiftModifier;
    if (nVirtKey == VK_CONTROL) modifier = Qt::ControlModifier;
    const bool down = modifier != Qt::NoModifier && QGuiApplication::keyboardModifiers().testFlag(modifier);
    return down ? static_cast<SHORT>(-0x8000) : 0;
}

HCURSOR LoadCursor(void*, CursorId id) {
    if (id.value == IDC_ARROW.value) return &kArrow;
    if (id.value == IDC_CROSS.value) return &kCross;
    if (id.value == IDC_SIZEALL.value) return &kSizeAll;
    return nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor) {
    fw::Runtime& runtime = fw::GetRuntime();
    HCURSOR previous = runtime.cursor;
    runtime.cursor = hCursor;
    ShowCursorOn(runtime.captureWindow ? runtime.captureWindow : runtime.mouseWindow, hCursor);
    return previous;
}

HCURSOR GetCursor() { return fw::GetRuntime().cursor; }

BOOL ReleaseCapture() {
    fw::Runtime& runtime = fw::GetRuntime();
    if (runtime.captureWindow) runtime.captureWindow->Native().GrabMouse(false);
    runtime.captureWindow = nullptr;
    return TRUE;
}

HWND GetCapture() { return fw::GetRuntime().captureWindow; }

DWORD SetClassLong(HWND hWnd, int nIndex, LONG dwNewLong) {
    if (!hWnd || nIndex != GCL_HCURSOR) return 0;
    HCURSOR previous = hWnd->Native().classCursor;
    hWnd->Native().classCursor = reinterpret_cast<HCURSOR>(dwNewLong);
    return static_cast<DWORD>(fw::CursorIdOf(previous));
}

// The real program, started inside the benchmark process as its entry point starts it.
#pragma once

#include "framework/afxwin.h"

class CMainFrame;
class CKorvaView;
class CKorvaDoc;
class QWidget;
class QWindow;

class KorvaInProcess {
public:
    // Needs a QApplication; waits until the view is exposed.
    explicit KorvaInProcess(const char* argv0);
    ~KorvaInProcess();
    KorvaInProcess(const KorvaInProcess&) = delete;
    KorvaInProcess& operator=(const KorvaInProcess&) = delete;

    CMainFrame* Frame() const;
    CKorvaView* View() const;
    CKorvaDoc* Doc() const;
    QWidget* FrameWidget() const;
    QWindow* ViewWindow() const;

    // Grows or shrinks the frame until the view's client area is width by height.
    bool ResizeView(int width, int height) const;
    // A toolbar or menu command, routed as a click would route it, then settles.
    void Command(UINT id) const;
    // Handles pending events (a repaint the last command asked for) and the idle pass.
    void Settle() const;

    // A mouse event delivered to the view's window as the window system delivers it.
    enum class Mouse { Move, Press, Release };
    void SendMouse(Mouse what, int x, int y, bool leftHeld) const;

    // One paint of the view as its window system asks for it, then glFinish: with the
    // paint's context released, in the context made current once more.
    void PaintAndFinish() const;
};

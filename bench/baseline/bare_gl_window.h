// A plain OpenGL window without the framework: one QWindow, one context made current
// once and kept current, as a bare OpenGL program would run.
#pragma once

#include <QOpenGLContext>
#include <QWindow>

class BareGlWindow : public QWindow {
public:
    BareGlWindow();

    // Shows the window at (x, y) with a client area of width by height and waits until
    // it is exposed, with the context current.
    bool ShowAt(int x, int y, int width, int height);
    void ResizeTo(int width, int height);
    void MakeCurrent();
    // Leaves no context current, as the program does at the end of every handler.
    void Release();
    // Swaps and waits until the frame's GL work is done.
    void Present();

    QOpenGLContext& Context() { return m_context; }

private:
    QOpenGLContext m_context;
};

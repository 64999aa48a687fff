// A plain OpenGL window without the framework: one QWindow, one context made current
// once and kept current, as a bare OpenGL program would run.
#pragma once

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWindow>
#include <functional>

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

    // What the window does with each mouse move that Qt delivers to it; nothing until set.
    void OnMouseMove(std::function<void()> handler) { m_onMouseMove = std::move(handler); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QOpenGLContext m_context;
    std::function<void()> m_onMouseMove;
};

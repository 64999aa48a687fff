// The real program, started inside this process as its entry point starts it, and driven
// as a user drives it: the one harness of the tests and the benchmarks.
#pragma once

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPoint>
#include <QToolBar>
#include <QWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "framework/afxtypes.h"
#include "harness/matrix.h"
#include "harness/view_state.h"
#include "scene/windowtransform.h"

class CMainFrame;
class CKorvaView;
class CKorvaDoc;

class KorvaSession {
public:
    // How mouse events reach the view. Through the window system, as a user's do: Qt keeps
    // the pointer, the grab and the buttons, and handles what is pending after each event.
    // Directly: sent to the view's window and nothing else handled, so that timing one
    // event measures the view's own work.
    enum class Delivery { ThroughWindowSystem, Direct };

    // Starts the program in the framework's runtime that fw::testing::Reset() made (each
    // test program makes one before every test, each benchmark program as it starts, so
    // that faults and trace sinks set before the session take part in its start-up), waits
    // for the view to show, and settles.
    // On Wayland under the tests' kiosk shell, which shows the frame full-screen, the pointer
    // rests in the screen's corner, over the frame, before a test starts. A desktop shell
    // places the frame where it likes: a test under it finds the frame itself.
    enum class Compositor { Kiosk, Desktop };
    explicit KorvaSession(Delivery delivery = Delivery::ThroughWindowSystem, Compositor compositor = Compositor::Kiosk);
    ~KorvaSession();
    KorvaSession(const KorvaSession&) = delete;
    KorvaSession& operator=(const KorvaSession&) = delete;

    CMainFrame* Frame() const;
    CKorvaView* View() const;
    // The view's mode, tool, toggles, status text, light values and owned objects.
    ViewState State() const;
    CKorvaDoc* Doc() const;
    QMainWindow* Window() const;
    QWindow* ViewWindow() const;
    QToolBar* ToolBar() const;
    QAction* ToolBarAction(unsigned id) const;

    // The texts of the status bar's two panes.
    std::string MessageText() const;
    std::string StatusText() const;

    // A command (a display mode, a tool, any button or menu item), routed as its button or
    // menu item routes it, then the idle pass.
    void Command(UINT id) const;
    // A toggle or a tool (ID_SHADE, ID_TEXTURE, ID_SHOW_CONTROL_POINTS, ID_DRAG_CONTROL_POINTS)
    // turned on or off by its command, which is refused where its button is disabled.
    void Turn(UINT id, bool on) const;

    // The left button and the pointer in the view, in its logical pixels.
    void Move(QPoint point) const;
    void Press(QPoint point) const;
    void Release(QPoint point) const;
    void Click(QPoint point) const;
    // Moves in even steps from one position towards another, the last step landing on it.
    void MoveAlong(QPoint from, QPoint to, int steps) const;
    // The pointer over one device pixel of the view, sent straight to its window: at a
    // fractional scale a logical position between whole ones, as a real pointer there gives.
    void MoveOverDevicePixel(QPoint device) const;

    // A move made ready beforehand: Send() hands it to the view's window as a direct Move
    // does, so that timing Send() measures the program's handling of the event alone, not
    // the making of it, which a user's move leaves to Qt.
    class ReadyMove {
    public:
        ReadyMove(QWindow* window, std::unique_ptr<QMouseEvent> event);
        void Send() const;

    private:
        QWindow* m_window;
        std::unique_ptr<QMouseEvent> m_event;
    };
    ReadyMove ReadyMoveTo(QPoint point) const;

    // Runs the idle pass now, as the event loop would after input.
    void Idle() const;
    // Handles pending events for the given time, then the idle pass.
    void Settle(int milliseconds = 50) const;

    // Puts the frame at the screen's corner and sizes it until the view's client area is
    // width by height; false if the window system would not.
    bool ResizeView(int width, int height) const;

    // Makes the view's context current for the caller's work, and releases it; throws when
    // it cannot be made current.
    void WithContext(const std::function<void()>& work) const;
    Matrix Modelview() const;
    Matrix Projection() const;
    std::array<int, 4> Viewport() const;
    WindowTransform Transform() const;

    // Paints the view now and reads its picture back (device pixels, top row first).
    QImage Grab() const;
    // What the screen shows of the view now, unpainted.
    QImage Shown() const;
    // One paint as the window system asks for it, then glFinish in the context made
    // current once more: the whole cost of a frame.
    void PaintAndFinish() const;

private:
    void SendMouse(QEvent::Type type, QPointF point, Qt::MouseButton button) const;
    std::unique_ptr<QMouseEvent> MouseEvent(QEvent::Type type, QPointF point, Qt::MouseButton button) const;

    Delivery m_delivery;
    mutable Qt::MouseButtons m_held;
};

bool NearColor(QRgb pixel, int r, int g, int b, int tolerance = 3);

// The real program, started inside the test process on the X screen.
#pragma once

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QToolBar>
#include <QWindow>
#include <array>
#include <functional>
#include <string>

class CMainFrame;
class CKorvaView;
class CKorvaDoc;

class KorvaSession {
public:
    // Starts the application as its entry point would and waits for the first frame.
    KorvaSession();
    ~KorvaSession();
    KorvaSession(const KorvaSession&) = delete;
    KorvaSession& operator=(const KorvaSession&) = delete;

    CMainFrame* Frame() const;
    CKorvaView* View() const;
    CKorvaDoc* Doc() const;
    QMainWindow* Window() const;
    QWindow* ViewWindow() const;
    QToolBar* ToolBar() const;
    QAction* ToolBarAction(unsigned id) const;

    // The texts of the status bar's two panes.
    std::string MessageText() const;
    std::string StatusText() const;

    // Runs the idle pass now, as the event loop would after input.
    void Idle() const;
    // Handles pending events, then the idle pass.
    void Settle(int milliseconds = 50) const;

    // Makes the view's context current for the caller's reads, and releases it.
    void WithContext(const std::function<void()>& work) const;
    std::array<double, 16> Modelview() const;
    std::array<double, 16> Projection() const;
    std::array<int, 4> Viewport() const;

    // Paints the view now and reads its picture back (device pixels, top row first).
    QImage Grab() const;
    // What the screen shows of the view now, unpainted.
    QImage Shown() const;
};

bool NearColor(QRgb pixel, int r, int g, int b, int tolerance = 3);

// The view's native surface window: turns Qt's events into the view's messages, with
// sizes and positions in device pixels.
#pragma once

#include "framework/qt/private.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "framework/afxtypes.h"

class CView;

namespace fw {

class ViewWindow : public QWindow {
public:
    explicit ViewWindow(CView* view);

    // The frame's widget that holds this window: the stop of the keyboard's focus chain and
    // what a screen reader reads, since a native window inside a widget is neither.
    void SetHolder(QWidget* holder);
    QWidget* Holder() const { return m_holder; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool Hears(CPoint point) const;
    void SendMouse(unsigned message, QMouseEvent* event);
    bool SendContextMenuKey(const QKeyEvent* event);
    void SendKey(QKeyEvent* event);
    void SendKeyDown(const QKeyEvent* event);
    void UpdateKeysPrompt();
    CView* m_view;
    QPointer<QWidget> m_holder;
    const bool m_pointerThroughHolder;
    bool m_exposed = false;
};

}  // namespace fw

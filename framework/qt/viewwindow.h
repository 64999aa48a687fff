// The view's native surface window: turns Qt's events into the view's messages, with
// sizes and positions in device pixels.
#pragma once

#include "framework/qt/private.h"

#include <QWindow>

#include "framework/afxtypes.h"

class CView;

namespace fw {

class ViewWindow : public QWindow {
public:
    explicit ViewWindow(CView* view);

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool Hears(CPoint point) const;
    void SendMouse(unsigned message, QMouseEvent* event);
    CView* m_view;
};

}  // namespace fw

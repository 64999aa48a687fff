// The one place that tells a widget from a surface window. Window handles, classes and
// styles of the original platform have no counterpart: the CWnd object is the handle.
#include "framework/qt/platform/native.h"

#include <QCursor>

#include "framework/testing/hooks.h"

namespace fw {

bool NativeHandle::IsVisible() const {
    if (m_window) return m_window->isVisible();
    return m_widget && m_widget->isVisible();
}

QSize NativeHandle::ClientSize() const {
    if (m_window) {
        const qreal ratio = m_window->devicePixelRatio();
        return QSize(qRound(m_window->width() * ratio), qRound(m_window->height() * ratio));
    }
    return m_widget ? m_widget->size() : QSize(0, 0);
}

QPoint NativeHandle::ClientToScreen(QPoint client) const {
    if (m_window) {
        const qreal ratio = m_window->devicePixelRatio();
        return m_window->mapToGlobal(QPointF(client) / ratio).toPoint() * ratio;
    }
    return m_widget ? m_widget->mapToGlobal(client) : client;
}

void NativeHandle::RequestRepaint() {
    if (m_window) m_window->requestUpdate();
    else if (m_widget) m_widget->update();
}

void NativeHandle::ShowCursor(const QCursor& cursor) {
    if (m_window) m_window->setCursor(cursor);
    else if (m_widget) m_widget->setCursor(cursor);
}

bool NativeHandle::GrabMouse(bool grab) {
    if (!grab) {
        if (m_grabbing && m_window) m_window->setMouseGrabEnabled(false);
        if (m_grabbing && m_widget) m_widget->releaseMouse();
        m_grabbing = false;
        return true;
    }
    if (testing::Injected(testing::Fault::GrabPointer)) return false;
    if (m_window) m_grabbing = m_window->setMouseGrabEnabled(true);
    if (m_widget) {
        m_widget->grabMouse();  // a widget's grab reports no refusal
        m_grabbing = true;
    }
    return m_grabbing;
}

void NativeHandle::Destroy() {
    delete m_window.data();
    delete m_widget.data();
}

}  // namespace fw

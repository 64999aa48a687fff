#include "framework/qt/frame/workarea.h"

#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

namespace fw {
namespace {

// Where the window system has the window, the manager's frame around it and the work area,
// in the screen's own pixels. Qt's logical rectangles would round a frame's odd pixel away at
// a scale of 2, and a window one pixel past the edge would pass for one that fits.
struct Placement {
    QRect client;
    QMargins frame;
    QRect area;
    QPoint screenOrigin;  // the same in logical and in the screen's pixels
};

std::optional<Placement> PlacementOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    const QPlatformWindow* native = handle ? handle->handle() : nullptr;
    const QPlatformScreen* screen = handle && handle->screen() ? handle->screen()->handle() : nullptr;
    if (!native || !screen) return std::nullopt;
    return Placement{native->geometry(), native->frameMargins(), screen->availableGeometry(),
                     screen->geometry().topLeft()};
}

// The largest client rectangle no larger than size, in logical pixels, that keeps the window
// and its frame inside the work area: at the area's top left corner, its edges rounded
// inwards to whole logical pixels.
QRect FittedGeometry(const Placement& placed, qreal ratio, QSize size) {
    const QRect room = placed.area.marginsRemoved(placed.frame).translated(-placed.screenOrigin);
    const auto inwardsUp = [ratio](int pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
    const auto inwardsDown = [ratio](int pixels) { return static_cast<int>(std::floor(pixels / ratio)); };
    const QPoint topLeft(inwardsUp(room.left()), inwardsUp(room.top()));
    const QPoint end(inwardsDown(room.right() + 1), inwardsDown(room.bottom() + 1));
    const QSize fitted = size.boundedTo(QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
    return {topLeft + placed.screenOrigin, fitted};
}

// The window manager frames and places the window after it shows. Each move or resize that
// follows is looked at where the window system has it; once it fits, this filter goes. A
// manager may place the frame where the window was asked to be (not minding the gravity that
// says the request is the window's own place), so a fit that did not land is asked again, a
// few times at most: a manager that insists on its own place has the last word.
class FrameFitter : public QObject {
public:
    explicit FrameFitter(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Move && event->type() != QEvent::Resize) return false;
        const std::optional<Placement> placed = PlacementOf(*m_window);
        if (!placed || placed->frame.isNull()) return false;  // not framed yet
        if (placed->area.contains(placed->client.marginsAdded(placed->frame)) || m_tries == kMostTries) {
            deleteLater();
            return false;
        }
        ++m_tries;
        m_window->setGeometry(FittedGeometry(*placed, m_window->devicePixelRatio(), m_window->size()));
        return false;
    }

private:
    static constexpr int kMostTries = 3;
    QWidget* m_window;
    int m_tries = 0;
};

}  // namespace

void FitInWorkArea(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect wanted(window->pos(), window->size());
    if (area.contains(wanted)) return;
    window->resize(window->size().boundedTo(area.size()));
    window->move(area.topLeft());
    new FrameFitter(window);
}

}  // namespace fw

#include "framework/qt/workarea.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace fw {
namespace {

// The window manager adds its frame after the window shows; the first move that reveals it
// fits the framed window once more, then this filter goes.
class FrameFitter : public QObject {
public:
    explicit FrameFitter(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Move && event->type() != QEvent::Resize) return false;
        const QRect framed = m_window->frameGeometry();
        const QRect inner = m_window->geometry();
        if (framed == inner) return false;  // not framed yet
        const QRect area = m_window->screen()->availableGeometry();
        if (!area.contains(framed)) {
            const QSize decoration = framed.size() - inner.size();
            m_window->resize(inner.size().boundedTo(area.size() - decoration));
            m_window->move(area.topLeft());
        }
        deleteLater();
        return false;
    }

private:
    QWidget* m_window;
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

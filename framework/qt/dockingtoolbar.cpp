#include "framework/qt/dockingtoolbar.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <memory>

#include "framework/qt/floatingbar.h"

namespace fw {

DockingToolBar::DockingToolBar(QMainWindow* frame, std::function<void()> close)
    : QToolBar(frame), m_frame(frame), m_close(std::move(close)) {}

bool DockingToolBar::IsShown() const { return m_floating ? m_floater->isVisible() : isVisible(); }

void DockingToolBar::Show(bool show) {
    if (!m_floating) {
        setVisible(show);
        return;
    }
    m_floater->setVisible(show);
    if (show) m_floater->raise();
}

// Qt floats a toolbar dragged off the frame as a bare strip; once the drag is over, the strip
// gives way to the floating window.
bool DockingToolBar::event(QEvent* event) {
    const bool handled = QToolBar::event(event);
    if (event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, [this] { AfterDrag(); }, Qt::QueuedConnection);
    return handled;
}

void DockingToolBar::AfterDrag() {
    if (isFloating())
        Float(geometry().topLeft());
    else if (!m_floating)
        m_lastArea = m_frame->toolBarArea(this);
}

void DockingToolBar::Float(QPoint topLeft) {
    if (!m_floater) {
        FloatingBar::Handlers handlers;
        handlers.close = m_close;
        handlers.dropped = [this](QPoint global) {
            const Qt::ToolBarArea area = DockAreaAt(global);
            if (area != Qt::NoToolBarArea) Dock(area);
        };
        handlers.dockWhereItWas = [this] { Dock(m_lastArea); };
        handlers.contextMenu = [this](QPoint global) {
            const std::unique_ptr<QMenu> menu(m_frame->createPopupMenu());
            if (menu) menu->exec(global);
        };
        handlers.buttonMade = m_buttonSetup;
        m_floater = new FloatingBar(this, m_frame, std::move(handlers));
    }
    // Back into the frame's layout, where it waits hidden until it docks again.
    if (isFloating()) setWindowFlags(Qt::Widget);
    m_frame->addToolBar(m_lastArea, this);
    setVisible(false);
    m_floating = true;
    m_floater->move(topLeft);
    m_floater->show();
    m_floater->raise();
}

void DockingToolBar::Dock(Qt::ToolBarArea area) {
    if (m_floater) m_floater->hide();
    m_floating = false;
    m_lastArea = area;
    m_frame->addToolBar(area, this);
    setVisible(true);
}

// A floating toolbar let go over a side of the frame, within the depth of a docked toolbar,
// docks on that side; over the menu bar it docks at the top.
Qt::ToolBarArea DockingToolBar::DockAreaAt(QPoint global) const {
    const QPoint pos = m_frame->mapFromGlobal(global);
    if (!m_frame->rect().contains(pos)) return Qt::NoToolBarArea;
    const QWidget* menu = m_frame->menuWidget();
    const int top = menu && menu->isVisible() ? menu->geometry().bottom() + 1 : 0;
    const auto* status = m_frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    const int bottom = status && status->isVisible() ? status->geometry().top() : m_frame->height();
    const int depth = iconSize().height() + 16;
    Qt::ToolBarArea area = Qt::NoToolBarArea;
    if (pos.y() < top + depth) area = Qt::TopToolBarArea;
    else if (pos.y() >= bottom - depth) area = Qt::BottomToolBarArea;
    else if (pos.x() < depth) area = Qt::LeftToolBarArea;
    else if (pos.x() >= m_frame->width() - depth) area = Qt::RightToolBarArea;
    return isAreaAllowed(area) ? area : Qt::NoToolBarArea;
}

}  // namespace fw

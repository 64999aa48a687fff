#include "framework/qt/dockingtoolbar.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <memory>

#include "framework/qt/floatingbar.h"
#include "framework/qt/native.h"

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
    TellFloatingShown(show);
}

void DockingToolBar::TellFloatingShown(bool shown) const {
    if (m_floatingShown) m_floatingShown(shown);
}

// Qt floats a toolbar dragged off the frame as a bare strip; once the drag is over, the strip
// gives way to the floating window. A double click on the gripper floats the bar, as one on
// the floating caption docks it.
bool DockingToolBar::event(QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton && OnGripper(click->position().toPoint())) {
            FloatWhereItWas();
            return true;
        }
    }
    if (fw::OnlyPressesGrabThePointer() && DragByGripper(event)) return true;
    const bool handled = QToolBar::event(event);
    if (event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, [this] { AfterDrag(); }, Qt::QueuedConnection);
    return handled;
}

// Qt's drag takes the pointer for the strip it floats, and moves that strip itself: a
// Wayland compositor allows neither. There the drag is the bar's own: let go over a side of
// the frame it docks there, anywhere else it floats where the compositor puts it.
bool DockingToolBar::DragByGripper(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton || !OnGripper(mouse->position().toPoint())) return false;
        m_gripperPressedAt = mouse->globalPosition().toPoint();
        setCursor(Qt::SizeAllCursor);
        return true;
    case QEvent::MouseMove:
        return m_gripperPressedAt.has_value();
    case QEvent::MouseButtonRelease: {
        if (mouse->button() != Qt::LeftButton || !m_gripperPressedAt) return false;
        const QPoint global = mouse->globalPosition().toPoint();
        const bool moved = (global - *m_gripperPressedAt).manhattanLength() >= QApplication::startDragDistance();
        m_gripperPressedAt.reset();
        unsetCursor();
        if (!moved) return true;
        const Qt::ToolBarArea area = DockAreaAt(global);
        if (area == Qt::NoToolBarArea)
            Float(global);
        else if (area != m_frame->toolBarArea(this))
            Dock(area);
        return true;
    }
    default:
        return false;
    }
}

void DockingToolBar::AfterDrag() {
    if (isFloating())
        Float(geometry().topLeft());
    else if (!m_floating)
        m_lastArea = m_frame->toolBarArea(this);
}

bool DockingToolBar::OnGripper(QPoint pos) const {
    if (!isMovable()) return false;
    QStyleOptionToolBar option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this).contains(pos);
}

void DockingToolBar::FloatWhereItWas() {
    const QWidget* view = m_frame->centralWidget();
    const QPoint nearTopLeft(16, 16);
    Float(m_lastFloated.value_or(view ? view->mapToGlobal(nearTopLeft) : m_frame->mapToGlobal(nearTopLeft)));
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
    TellFloatingShown(true);
}

void DockingToolBar::Dock(Qt::ToolBarArea area) {
    if (m_floater) {
        if (m_floating) m_lastFloated = m_floater->pos();
        m_floater->hide();
    }
    m_floating = false;
    m_lastArea = area;
    m_frame->addToolBar(area, this);
    setVisible(true);
    TellFloatingShown(false);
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

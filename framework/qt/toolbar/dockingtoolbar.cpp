#include "framework/qt/toolbar/dockingtoolbar.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QWidgetAction>

#include "framework/qt/platform/native.h"
#include "framework/qt/toolbar/commandbutton.h"
#include "framework/qt/toolbar/floatingbar.h"
#include "framework/qt/toolbar/toolbarrules.h"

namespace fw {

DockingToolBar::DockingToolBar(QMainWindow* frame, std::function<void()> close)
    : QToolBar(frame), m_frame(frame), m_close(std::move(close)) {
    ReadButtonsAsCommands(this);
}

QWidgetAction* DockingToolBar::AddButton() {
    auto* action = new QWidgetAction(this);
    auto* button = new CommandButton(this);
    // What the bar's layout does for the buttons it makes itself.
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(iconSize());
    connect(this, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    // Anywhere but the bar (the menu of buttons that do not fit) the command shows as an item
    // of its own, the button being in use.
    action->setDefaultWidget(button);
    m_buttons.push_back(button);
    addAction(action);
    WatchKeys(static_cast<int>(m_buttons.size()) - 1);
    connect(action, &QAction::hovered, this, [this, button] { Tell(button); });
    return action;
}

bool DockingToolBar::IsShown() const { return m_floating ? m_floater->isVisible() : isVisible(); }

void DockingToolBar::Show(bool show) {
    if (!m_floating) {
        setVisible(show);
        return;
    }
    m_floater->setVisible(show);
    if (show)
        m_floater->raise();
    else if (m_onFloating)
        FocusCentre();
}

// Qt floats a toolbar dragged off the frame as a bare strip; once the drag is over, the strip
// gives way to the floating window. A double click on the gripper floats the bar, as one on
// the floating caption docks it.
bool DockingToolBar::event(QEvent* event) {
    if (event->type() == QEvent::Leave) Tell(nullptr);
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
        if (moved) DropAt(global);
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

void DockingToolBar::DropAt(QPoint global) {
    const Qt::ToolBarArea area = DockAreaAt(global);
    switch (LandingOf(m_floating, m_frame->toolBarArea(this), area)) {
    case Landing::Floats:
        Float(global);
        break;
    case Landing::Docks:
        Dock(area);
        break;
    case Landing::Stays:
        break;
    }
}

void DockingToolBar::Float(QPoint topLeft) {
    const bool keyboard = HasKeyboard();
    if (!m_floater) m_floater = new FloatingBar(this, m_frame);
    // Back into the frame's layout, where it waits hidden, and keeps its place in the
    // frame's focus chain, until it docks again.
    if (isFloating()) setWindowFlags(Qt::Widget);
    m_frame->addToolBar(m_lastArea, this);
    setVisible(false);
    if (!m_floating) {
        for (CommandButton* button : m_buttons) layout()->removeWidget(button);
        m_floating = true;
        m_floater->Hold();
    }
    m_floater->move(topLeft);
    m_floater->show();
    m_floater->raise();
    KeyboardFloated(keyboard);
}

// A bar hidden by the View menu stays hidden wherever it docks.
void DockingToolBar::Dock(Qt::ToolBarArea area) {
    const bool shown = m_floating ? m_floater->isVisible() : !isHidden();
    KeyboardDocked(HasKeyboard());
    if (m_floater) {
        if (m_floating) m_lastFloated = m_floater->pos();
        m_floater->hide();
    }
    if (m_floating) TakeButtonsBack();
    m_floating = false;
    m_lastArea = area;
    m_frame->addToolBar(area, this);
    setVisible(shown);
}

// Added again, each action asks its button back into the bar's layout, in the bar's order;
// in the frame's focus chain they come back to the bar's place.
void DockingToolBar::TakeButtonsBack() {
    QWidget* before = this;
    for (QAction* action : actions()) {
        addAction(action);
        if (QWidget* button = widgetForAction(action)) {
            setTabOrder(before, button);
            before = button;
        }
    }
}

// The side of the frame under a global position, within the depth of a docked toolbar.
Qt::ToolBarArea DockingToolBar::DockAreaAt(QPoint global) const {
    const QWidget* menu = m_frame->menuWidget();
    const auto* status = m_frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    const DockSides sides{m_frame->size(), menu && menu->isVisible() ? menu->geometry().bottom() + 1 : 0,
                          status && status->isVisible() ? status->geometry().top() : m_frame->height(),
                          iconSize().height() + 16, allowedAreas()};
    return SideAt(sides, m_frame->mapFromGlobal(global));
}

}  // namespace fw

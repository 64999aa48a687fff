#include "framework/qt/toolbar/commandbutton.h"

#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolBar>

namespace fw {

void CommandButton::SetMarked(bool marked) {
    if (marked == m_marked) return;
    m_marked = marked;
    update();
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Some styles ring only a focus that the keyboard moved, as this one always is.
    if (m_marked) option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

CommandAction::CommandAction(QToolBar* bar) : QWidgetAction(bar), m_bar(bar), m_button(new CommandButton(bar)) {
    // What the bar's layout does for the buttons it makes itself.
    m_button->setDefaultAction(this);
    m_button->setAutoRaise(true);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setIconSize(bar->iconSize());
    QObject::connect(bar, &QToolBar::iconSizeChanged, m_button, &QToolButton::setIconSize);
}

// Only the bar shows the button; anywhere else (the menu of buttons that do not fit) the
// command shows as an item of its own.
QWidget* CommandAction::createWidget(QWidget* parent) {
    if (parent != m_bar || !m_button) return nullptr;
    if (m_button->parentWidget() != parent) m_button->setParent(parent);
    return m_button;
}

// The button outlives its place in the bar's layout: whoever holds it deletes it.
void CommandAction::deleteWidget(QWidget*) {}

}  // namespace fw

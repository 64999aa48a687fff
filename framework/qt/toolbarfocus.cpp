#include "framework/qt/toolbarfocus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace fw {

ToolBarFocus::ToolBarFocus(QToolBar* bar) : QObject(bar), m_bar(bar) {}

void ToolBarFocus::Add(QAction* action) {
    auto* button = qobject_cast<QToolButton*>(m_bar->widgetForAction(action));
    if (!button) return;
    m_buttons.emplace_back(button);
    button->installEventFilter(this);
    button->setFocusPolicy(Qt::NoFocus);
    if (!m_tabStop) MakeTabStop(button);
    connect(action, &QAction::changed, this, [this] { KeepTabStopEnabled(); });
    // The button last pressed, by the mouse too, is where Tab comes back in.
    connect(action, &QAction::triggered, this, [this, button] { MakeTabStop(button); });
}

int ToolBarFocus::IndexOf(const QToolButton* button) const {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i] == button) return static_cast<int>(i);
    return -1;
}

// The first enabled button from index from on, stepping by step and wrapping round.
QToolButton* ToolBarFocus::Enabled(int from, int step) const {
    const int count = static_cast<int>(m_buttons.size());
    for (int n = 0; n < count; ++n) {
        QToolButton* button = m_buttons[static_cast<std::size_t>(((from + n * step) % count + count) % count)];
        if (button && button->isEnabled() && button->isVisibleTo(m_bar)) return button;
    }
    return nullptr;
}

void ToolBarFocus::MakeTabStop(QToolButton* button) {
    if (m_tabStop == button) return;
    if (m_tabStop) m_tabStop->setFocusPolicy(Qt::NoFocus);
    m_tabStop = button;
    button->setFocusPolicy(Qt::TabFocus);
}

// A disabled button cannot take the focus: the stop moves to the next enabled one, or Tab
// would pass the bar by.
void ToolBarFocus::KeepTabStopEnabled() {
    if (m_tabStop && m_tabStop->isEnabled()) return;
    if (QToolButton* next = Enabled(std::max(IndexOf(m_tabStop), 0), 1)) MakeTabStop(next);
}

bool ToolBarFocus::OnKey(QToolButton* button, int key) {
    const bool upright = m_bar->orientation() == Qt::Vertical;
    const int at = IndexOf(button);
    QToolButton* target = nullptr;
    switch (key) {
    case Qt::Key_Left: target = upright ? nullptr : Enabled(at - 1, -1); break;
    case Qt::Key_Right: target = upright ? nullptr : Enabled(at + 1, 1); break;
    case Qt::Key_Up: target = upright ? Enabled(at - 1, -1) : nullptr; break;
    case Qt::Key_Down: target = upright ? Enabled(at + 1, 1) : nullptr; break;
    case Qt::Key_Home: target = Enabled(0, 1); break;
    case Qt::Key_End: target = Enabled(static_cast<int>(m_buttons.size()) - 1, -1); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (button->isEnabled()) button->click();
        return true;
    case Qt::Key_Escape:
        if (auto* frame = qobject_cast<QMainWindow*>(m_bar->parentWidget()))
            if (QWidget* centre = frame->centralWidget()) centre->setFocus(Qt::OtherFocusReason);
        return true;
    default: return false;
    }
    if (target) {
        MakeTabStop(target);
        target->setFocus(Qt::TabFocusReason);
    }
    return true;
}

bool ToolBarFocus::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button) return false;
    if (event->type() == QEvent::FocusIn) MakeTabStop(button);
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
        return true;  // the press already clicked
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    if (key->isAutoRepeat() && key->key() == Qt::Key_Space) return true;
    return OnKey(button, key->key());
}

}  // namespace fw

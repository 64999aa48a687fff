#include "framework/qt/toolbarfocus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QToolButton>
#include <algorithm>

#include "framework/qt/dockingtoolbar.h"
#include "framework/qt/floatingbar.h"

namespace fw {

ToolBarFocus::ToolBarFocus(DockingToolBar* bar)
    : QObject(bar), m_bar(bar), m_floatingStop(new QWidget(bar->parentWidget())) {
    // Out of sight and out of the layout: only the focus chain knows of it.
    m_floatingStop->setFixedSize(0, 0);
    m_floatingStop->setFocusPolicy(Qt::TabFocus);
    m_floatingStop->setAccessibleName(bar->windowTitle());
    m_floatingStop->hide();
    m_floatingStop->installEventFilter(this);
    bar->SetFloatingShown([this](bool shown) { FloatingShown(shown); });
}

void ToolBarFocus::Add(QAction* action) {
    auto* button = qobject_cast<QToolButton*>(m_bar->widgetForAction(action));
    if (!button) return;
    const int index = static_cast<int>(m_buttons.size());
    m_buttons.emplace_back(button);
    button->installEventFilter(this);
    button->setFocusPolicy(Qt::NoFocus);
    if (m_tabStop < 0) MakeTabStop(index);
    connect(action, &QAction::changed, this, [this] { KeepTabStopEnabled(); });
    // The button last pressed, by the mouse too, is where Tab comes back in.
    connect(action, &QAction::triggered, this, [this, index] { MakeTabStop(index); });
}

int ToolBarFocus::IndexOf(const QObject* button) const {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i] == button) return static_cast<int>(i);
    return -1;
}

// The first enabled button from index from on, stepping by step and wrapping round; -1 if
// none is enabled. A docked button stands for its action while the bar floats.
int ToolBarFocus::Enabled(int from, int step) const {
    const int count = static_cast<int>(m_buttons.size());
    for (int n = 0; n < count; ++n) {
        const int index = ((from + n * step) % count + count) % count;
        const QToolButton* button = m_buttons[static_cast<std::size_t>(index)];
        if (button && button->isEnabled() && button->isVisibleTo(m_bar)) return index;
    }
    return -1;
}

void ToolBarFocus::MakeTabStop(int index) {
    if (m_tabStop == index) return;
    if (m_tabStop >= 0 && m_buttons[static_cast<std::size_t>(m_tabStop)])
        m_buttons[static_cast<std::size_t>(m_tabStop)]->setFocusPolicy(Qt::NoFocus);
    m_tabStop = index;
    if (QToolButton* button = m_buttons[static_cast<std::size_t>(index)]) button->setFocusPolicy(Qt::TabFocus);
    MarkFloatingButton();
}

// A disabled button cannot take the focus: the stop moves to the next enabled one, or Tab
// would pass the bar by.
void ToolBarFocus::KeepTabStopEnabled() {
    const int stop = Enabled(std::max(m_tabStop, 0), 1);
    if (stop >= 0) MakeTabStop(stop);
}

// The floating window's stop takes the frame's place for the bar while the window shows;
// the keyboard on it goes with the bar as it docks, or back to the centre as it closes.
void ToolBarFocus::FloatingShown(bool shown) {
    const bool hadKeyboard = m_floatingStop->hasFocus();
    m_floatingStop->setVisible(shown);
    if (!hadKeyboard || shown) return;
    QToolButton* docked = m_tabStop >= 0 ? m_buttons[static_cast<std::size_t>(m_tabStop)].data() : nullptr;
    if (docked && docked->isVisible())
        docked->setFocus(Qt::OtherFocusReason);
    else
        FocusCentre();
}

void ToolBarFocus::MarkFloatingButton() const {
    if (FloatingBar* floater = m_bar->FloatingWindow())
        floater->MarkForKeyboard(m_floatingStop->hasFocus() ? m_tabStop : -1);
}

// The button a key presses: the floating one while the bar floats, else the docked one.
QToolButton* ToolBarFocus::Pressed(int index) const {
    if (m_bar->IsFloatingWindow() && m_bar->FloatingWindow()) return m_bar->FloatingWindow()->ButtonAt(index);
    return m_buttons[static_cast<std::size_t>(index)];
}

void ToolBarFocus::FocusCentre() const {
    if (auto* frame = qobject_cast<QMainWindow*>(m_bar->parentWidget()))
        if (QWidget* centre = frame->centralWidget()) centre->setFocus(Qt::OtherFocusReason);
}

bool ToolBarFocus::OnKey(int at, int key) {
    const bool floating = m_bar->IsFloatingWindow();
    const bool along = floating || m_bar->orientation() == Qt::Horizontal;
    const bool across = floating || m_bar->orientation() == Qt::Vertical;
    int target = -1;
    switch (key) {
    case Qt::Key_Left: target = along ? Enabled(at - 1, -1) : -1; break;
    case Qt::Key_Right: target = along ? Enabled(at + 1, 1) : -1; break;
    case Qt::Key_Up: target = across ? Enabled(at - 1, -1) : -1; break;
    case Qt::Key_Down: target = across ? Enabled(at + 1, 1) : -1; break;
    case Qt::Key_Home: target = Enabled(0, 1); break;
    case Qt::Key_End: target = Enabled(static_cast<int>(m_buttons.size()) - 1, -1); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (QToolButton* button = Pressed(at); button && button->isEnabled()) button->click();
        return true;
    case Qt::Key_Escape: FocusCentre(); return true;
    default: return false;
    }
    if (target < 0) return true;
    MakeTabStop(target);
    if (!floating) m_buttons[static_cast<std::size_t>(target)]->setFocus(Qt::TabFocusReason);
    return true;
}

bool ToolBarFocus::eventFilter(QObject* watched, QEvent* event) {
    const int at = watched == m_floatingStop ? m_tabStop : IndexOf(watched);
    if (at < 0) return false;
    if (watched == m_floatingStop && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        MarkFloatingButton();
    if (event->type() == QEvent::FocusIn && watched != m_floatingStop) MakeTabStop(at);
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
        return true;  // the press already clicked
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    if (key->isAutoRepeat() && key->key() == Qt::Key_Space) return true;
    return OnKey(at, key->key());
}

}  // namespace fw

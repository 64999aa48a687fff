// The toolbar's keyboard, docked and floating, as dockingtoolbar.h describes it.
#include "framework/qt/toolbar/dockingtoolbar.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <algorithm>

#include "framework/qt/accessibility/activedescendant.h"
#include "framework/qt/platform/native.h"
#include "framework/qt/toolbar/commandbutton.h"
#include "framework/qt/toolbar/floatingbar.h"
#include "framework/qt/toolbar/toolbarrules.h"

namespace fw {

namespace {

bool IsTab(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

// Shift+Tab comes as Backtab, with or without Shift.
bool IsNextTab(const QKeyEvent& key) { return key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier); }

// The press of Space clicks; its repeats and its release do nothing more.
bool IsSpaceEcho(const QKeyEvent& key) {
    return key.key() == Qt::Key_Space && (key.type() == QEvent::KeyRelease || key.isAutoRepeat());
}

bool IsFrameStop(const QWidget* widget, const QWidget* frame) {
    return widget->window() == frame && widget != frame && widget->isVisibleTo(frame) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy();
}

}  // namespace

void DockingToolBar::WatchKeys(int index) {
    CommandButton* button = At(index);
    button->installEventFilter(this);
    if (m_tabStop < 0) MakeTabStop(index);
    QAction* action = button->defaultAction();
    // A disabled button cannot take the focus: the stop moves to the next enabled one, or Tab
    // would pass the bar by.
    connect(action, &QAction::changed, this, [this] {
        const int stop = NextButton(Stops(), std::max(m_tabStop, 0), 1);
        if (stop >= 0) MakeTabStop(stop);
    });
    // The button last pressed, by the mouse too, is where Tab comes back in.
    connect(action, &QAction::triggered, this, [this, index] { MakeTabStop(index); });
}

int DockingToolBar::IndexOf(const QObject* button) const {
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), button);
    return found == m_buttons.end() ? -1 : static_cast<int>(found - m_buttons.begin());
}

bool DockingToolBar::HasKeyboard() const { return m_onFloating || IndexOf(QApplication::focusWidget()) >= 0; }

// A button that the docked bar has no room for is passed by.
std::vector<bool> DockingToolBar::Stops() const {
    std::vector<bool> stops;
    for (const CommandButton* button : m_buttons) stops.push_back(button->isEnabled() && !button->isHidden());
    return stops;
}

void DockingToolBar::Tell(const CommandButton* on) const {
    if (m_told) m_told(on ? on->defaultAction() : nullptr);
}

void DockingToolBar::MakeTabStop(int index) {
    if (m_tabStop == index) return;
    if (m_tabStop >= 0) {
        At(m_tabStop)->setFocusPolicy(Qt::NoFocus);
        At(m_tabStop)->SetMarked(false);
    }
    m_tabStop = index;
    At(index)->setFocusPolicy(Qt::TabFocus);
    At(index)->SetMarked(m_onFloating);
    if (!m_onFloating) return;
    Tell(At(index));
    TellActiveDescendant(m_floater, At(index));
}

// While the bar floats, the floating buttons never receive a key or a focus of their own:
// the frame's widgets do, and the application's events are watched instead of the buttons'.
void DockingToolBar::KeyboardFloated(bool hadKeyboard) {
    for (CommandButton* button : m_buttons) button->removeEventFilter(this);
    qApp->installEventFilter(this);
    if (hadKeyboard) TakeToFloating();
}

// The bar's layout shows the button once the frame has laid the bar out, after this event.
void DockingToolBar::KeyboardDocked(bool hadKeyboard) {
    qApp->removeEventFilter(this);
    for (CommandButton* button : m_buttons) button->installEventFilter(this);
    LeaveFloating();
    if (!hadKeyboard || m_tabStop < 0) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (At(m_tabStop)->isVisible())
                At(m_tabStop)->setFocus(Qt::OtherFocusReason);
            else
                FocusCentre();
        },
        Qt::QueuedConnection);
}

// No widget of the frame keeps the focus, so the frame gets the keys; the window rings the
// button they act on.
void DockingToolBar::TakeToFloating() {
    if (m_tabStop < 0 || !m_floater || !m_floater->isVisible()) return;
    if (QWidget* focus = m_frame->focusWidget()) focus->clearFocus();
    m_onFloating = true;
    At(m_tabStop)->SetMarked(true);
    Tell(At(m_tabStop));
    TellKeysHeld(m_floater, true);
    TellActiveDescendant(m_floater, At(m_tabStop));
}

void DockingToolBar::LeaveFloating() {
    if (!m_onFloating) return;
    m_onFloating = false;
    At(m_tabStop)->SetMarked(false);
    Tell(nullptr);
    if (m_floater) TellKeysHeld(m_floater, false);
}

void DockingToolBar::FocusCentre() {
    LeaveFloating();
    if (QWidget* centre = m_frame->centralWidget()) centre->setFocus(Qt::OtherFocusReason);
}

// Where Tab (next) or Shift+Tab goes from this widget along the frame's focus chain: the
// first stop, or the bar when its place comes first; null when there is no other stop.
QWidget* DockingToolBar::NextStop(QWidget* from, bool next) const {
    const auto step = [next](QWidget* w) { return next ? w->nextInFocusChain() : w->previousInFocusChain(); };
    for (QWidget* w = step(from); w && w != from; w = step(w))
        if (w == this || IsFrameStop(w, m_frame)) return w;
    return nullptr;
}

bool DockingToolBar::OnKey(int at, const QKeyEvent& key) {
    if (IsSpaceEcho(key)) return true;  // the press already clicked
    if (key.type() != QEvent::KeyPress || (key.modifiers() & ~Qt::KeypadModifier)) return false;
    const bool along = m_onFloating || orientation() == Qt::Horizontal;
    const bool across = m_onFloating || orientation() == Qt::Vertical;
    const BarStep step = StepFor(key.key(), at, Stops(), along, across);
    switch (step.kind) {
    case BarStep::NotOurs:
        return false;
    case BarStep::Stay:
        break;
    case BarStep::MoveTo:
        MakeTabStop(step.index);
        if (!m_onFloating) At(step.index)->setFocus(Qt::TabFocusReason);
        break;
    case BarStep::Press:
        if (At(at)->isEnabled()) At(at)->click();
        break;
    case BarStep::Leave:
        FocusCentre();
        break;
    }
    return true;
}

// Docked, the buttons' own events come here; floating, the whole application's, once each.
bool DockingToolBar::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Leave && IndexOf(watched) >= 0) Tell(nullptr);
    // A Wayland client draws its own title, and sends it only with a new picture of the frame:
    // a frame whose palette looks the same active and inactive would keep the title of the
    // inactive frame it was while the floating window had the keyboard.
    if (type == QEvent::WindowActivate && watched == m_frame && KeyboardFollowsTheClick()) m_frame->update();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusIn && type != QEvent::FocusOut)
        return false;
    if (!m_floating) return OnButton(IndexOf(watched), event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // A Wayland compositor gives the floating window the keyboard as it shows: the keys typed
    // there are the frame's, as they are on X.
    if (widget && widget->window() == m_floater && type != QEvent::FocusIn && type != QEvent::FocusOut) {
        QWidget* focus = m_frame->focusWidget();
        QCoreApplication::sendEvent(focus ? focus : m_frame, event);
        return true;
    }
    return type != QEvent::FocusOut && widget && widget->window() == m_frame && OnFrame(widget, event);
}

// A docked button that takes the focus becomes the stop. The focus is already where it goes
// as the button loses it.
bool DockingToolBar::OnButton(int at, QEvent* event) {
    if (at < 0) return false;
    if (event->type() == QEvent::FocusIn) {
        MakeTabStop(at);
        Tell(At(at));
    }
    if (event->type() == QEvent::FocusOut && IndexOf(QApplication::focusWidget()) < 0) Tell(nullptr);
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    return key && OnKey(at, *static_cast<QKeyEvent*>(event));
}

// While the bar floats: the frame's keys while the keyboard is on the floating buttons, Tab
// from the frame's stops into them, and the frame's focus, which takes the keyboard from them.
bool DockingToolBar::OnFrame(QWidget* receiver, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (!m_onFloating) return false;
        // A frame active again gives the keyboard to its first stop: it comes back here.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_onFloating) TakeToFloating();
                },
                Qt::QueuedConnection);
        else
            LeaveFloating();
        return false;
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool tab = event->type() == QEvent::KeyPress && IsTab(key.key()) &&
                     !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!m_onFloating) {
        if (tab && NextStop(receiver, IsNextTab(key)) == this) TakeToFloating();
        return m_onFloating;
    }
    if (receiver != m_frame) return false;
    if (!tab) return OnKey(m_tabStop, key);
    // To the stop after (or before) the bar's place; with no other stop the keyboard stays.
    if (QWidget* stop = NextStop(this, IsNextTab(key))) {
        LeaveFloating();
        stop->setFocus(IsNextTab(key) ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
}

}  // namespace fw

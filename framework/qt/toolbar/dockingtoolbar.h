// The toolbar: one set of buttons, docked by Qt on any side of the frame or floating in a
// window of its own. Framework sources only.
//
// Where the buttons stand. Each button belongs to its command's action. Docked, the bar's
// layout shows it; floating, the very same button moves into the floating window, which
// rewraps the buttons into rows, and moves back into the bar as it docks. Nothing is copied,
// so a button's state, its reading and what it is told stay with it wherever it stands.
//
// The keyboard. The bar is one stop of the frame's Tab order, where the docked bar stands
// in it. Tab comes in on the button last used (the next enabled one, when that one has
// been disabled meanwhile), and only that button is a tab stop, so Tab leaves at once.
// On the bar the arrow keys along it (and across it, when it stands upright) move between
// the enabled buttons, Home and End go to the ends, Space and Enter press the button as a
// click does, and Escape goes back to the frame's centre; the keypad's arrows and Enter act
// as the others. The button the keyboard is on shows its prompt in the status bar, as under
// the pointer, until the keyboard leaves the bar.
//
// Floating, the window is a palette, as on the desktops: it never takes the activation or
// the keyboard from the frame. While the keyboard is on the floating buttons no widget of
// the frame has the focus; the frame itself gets the keys, and the floating window rings
// the button they act on. The arrow keys of both directions walk its rows there, and Tab
// leaves for the stop after (Shift+Tab, before) the bar's place. No widget stands in for
// the bar and no button is said to have a focus it does not have: a screen reader hears the
// floating window hold the keys and each button they reach become its active descendant.
// The keyboard docks with the bar, goes back to the centre as the window closes, and comes
// back to the floating buttons when the frame is active again after another window had the
// keyboard. On Wayland the window is tied to no other (floatingbar.cpp says why).
//
// The pointer. Docked, the gripper drags the bar to another side, off the frame to float,
// and a double click on it floats the bar where it floated last. Floating, the caption
// moves the window and the edges resize it; let go over a side of the frame, the window
// docks there, and a double click on the caption docks it where it was. On X the window
// moves and resizes itself, the pointer held by the press; a Wayland compositor moves and
// resizes it and keeps to itself where a move lets go.
#pragma once

#include "framework/qt/private.h"

#include <QPointer>
#include <QToolBar>
#include <functional>
#include <optional>
#include <vector>

#include "framework/qt/toolbar/floatingbar.h"

class QKeyEvent;
class QMainWindow;
class QWidgetAction;

namespace fw {

class CommandButton;

class DockingToolBar : public QToolBar {
public:
    // close hides the bar the way the frame's View menu does.
    DockingToolBar(QMainWindow* frame, std::function<void()> close);

    // A new button at the end of the bar, the default widget of the action it belongs to.
    QWidgetAction* AddButton();
    const std::vector<CommandButton*>& Buttons() const { return m_buttons; }
    // Told the action of the button the pointer or the keyboard comes onto, and null as the
    // pointer leaves a button or the bar, or the keyboard the bar.
    void SetPrompt(std::function<void(QAction*)> told) { m_told = std::move(told); }

    // Docked and shown, or floating with its window shown.
    bool IsShown() const;
    void Show(bool show);
    void Close() { m_close(); }
    bool IsFloatingWindow() const { return m_floating; }
    FloatingBar* FloatingWindow() const { return m_floater; }

    // Into its floating window, whose top left corner goes to the global position.
    void Float(QPoint topLeft);
    // Where it floated last, or near the frame's top left corner before it ever did.
    void FloatWhereItWas();
    void Dock(Qt::ToolBarArea area);
    void DockWhereItWas() { Dock(m_lastArea); }
    // Dragged and let go at a global position: over a side of the frame it docks there;
    // anywhere else the docked bar floats there, and the floating window stays where it is.
    void DropAt(QPoint global);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Docking and floating: dockingtoolbar.cpp.
    void TakeButtonsBack();
    void AfterDrag();
    bool DragByGripper(QEvent* event);
    Qt::ToolBarArea DockAreaAt(QPoint global) const;
    bool OnGripper(QPoint pos) const;

    // The keyboard: toolbarkeys.cpp.
    void WatchKeys(int index);
    bool HasKeyboard() const;
    void KeyboardFloated(bool hadKeyboard);
    void KeyboardDocked(bool hadKeyboard);
    bool OnButton(int at, QEvent* event);
    bool OnFrame(QWidget* receiver, QEvent* event);
    bool OnKey(int at, const QKeyEvent& key);
    void Tell(const CommandButton* on) const;
    void MakeTabStop(int index);
    void TakeToFloating();
    void LeaveFloating();
    QWidget* NextStop(QWidget* from, bool next) const;
    void FocusCentre();
    std::vector<bool> Stops() const;
    int IndexOf(const QObject* button) const;
    CommandButton* At(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }

    QMainWindow* m_frame;
    std::function<void()> m_close;
    std::vector<CommandButton*> m_buttons;
    QPointer<FloatingBar> m_floater;
    bool m_floating = false;
    std::optional<QPoint> m_lastFloated;
    std::optional<QPoint> m_gripperPressedAt;  // global
    Qt::ToolBarArea m_lastArea = Qt::TopToolBarArea;

    std::function<void(QAction*)> m_told;
    int m_tabStop = -1;
    bool m_onFloating = false;  // the keyboard is on the floating buttons
};

}  // namespace fw

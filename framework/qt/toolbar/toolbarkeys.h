// The toolbar's keyboard, docked and floating, as dockingtoolbar.h describes it. Framework
// sources only.
#pragma once

#include "framework/qt/private.h"

#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QKeyEvent;
class QMainWindow;
class QWidget;

namespace fw {

class CommandButton;
class DockingToolBar;

class ToolBarKeys : public QObject {
public:
    ToolBarKeys(DockingToolBar* bar, QMainWindow* frame);
    void Add(CommandButton* button);
    // Told the action of the button the keyboard comes onto, or null as it leaves the bar.
    void SetKeyboardOn(std::function<void(QAction*)> told) { m_told = std::move(told); }

    // Whether the keyboard is on the bar's buttons, docked or floating.
    bool HasKeyboard() const;
    // The bar has moved: the keyboard goes with it if it was on it before the move.
    void Floated(bool hadKeyboard);
    void Docked(bool hadKeyboard);
    // The floating window has closed.
    void FloatingHidden();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class FrameWatch;

    bool OnFrame(QWidget* receiver, QEvent* event);
    bool OnKeyEvent(int at, const QKeyEvent& key);
    bool OnKey(int at, int key, Qt::KeyboardModifiers modifiers);
    void Tell(const CommandButton* on) const;
    void MakeTabStop(int index);
    void KeepTabStopEnabled();
    void TakeToFloating();
    void LeaveFloating();
    bool LeaveFloatingFor(bool next);
    QWidget* NextStop(QWidget* from, bool next) const;
    bool IsFrameStop(const QWidget* widget) const;
    void FocusCentre();
    int Enabled(int from, int step) const;
    int IndexOf(const QObject* button) const;
    CommandButton* At(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }

    DockingToolBar* m_bar;
    QMainWindow* m_frame;
    FrameWatch* m_watch;
    std::vector<CommandButton*> m_buttons;
    int m_tabStop = -1;
    bool m_onFloating = false;  // the keyboard is on the floating buttons
    std::function<void(QAction*)> m_told;
};

}  // namespace fw

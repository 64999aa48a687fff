// The toolbar as one stop of the keyboard's focus chain. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QObject>
#include <QPointer>
#include <vector>

class QAction;
class QToolButton;
class QWidget;

namespace fw {

class DockingToolBar;

// Tab reaches the bar on its last used button; the arrow keys along the bar (and across it
// when it stands upright) move between the enabled buttons, Home and End go to the ends,
// Space and Enter press the button as a click does, and Escape goes back to the frame's
// centre. Only one button at a time is a tab stop, so Tab leaves the bar at once.
//
// While the bar floats, its window never takes the keyboard from the frame: a stop in the
// frame's focus chain stands for it, and the floating window rings the button the keyboard
// is on. The arrow keys of both directions walk its rows there.
class ToolBarFocus : public QObject {
public:
    explicit ToolBarFocus(DockingToolBar* bar);
    void Add(QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKey(int at, int key);
    void MakeTabStop(int index);
    void KeepTabStopEnabled();
    void FloatingShown(bool shown);
    void MarkFloatingButton() const;
    QToolButton* Pressed(int index) const;
    void FocusCentre() const;
    int Enabled(int from, int step) const;
    int IndexOf(const QObject* button) const;

    DockingToolBar* m_bar;
    std::vector<QPointer<QToolButton>> m_buttons;  // the docked ones
    int m_tabStop = -1;
    QWidget* m_floatingStop;
};

}  // namespace fw

// The toolbar as one stop of the keyboard's focus chain. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QObject>
#include <QPointer>
#include <vector>

class QAction;
class QToolBar;
class QToolButton;

namespace fw {

// Tab reaches the bar on its last used button; the arrow keys along the bar (and across it
// when it stands upright) move between the enabled buttons, Home and End go to the ends,
// Space and Enter press the button as a click does, and Escape goes back to the frame's
// centre. Only one button at a time is a tab stop, so Tab leaves the bar at once.
class ToolBarFocus : public QObject {
public:
    explicit ToolBarFocus(QToolBar* bar);
    void Add(QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKey(QToolButton* button, int key);
    void MakeTabStop(QToolButton* button);
    void KeepTabStopEnabled();
    QToolButton* Enabled(int from, int step) const;
    int IndexOf(const QToolButton* button) const;

    QToolBar* m_bar;
    std::vector<QPointer<QToolButton>> m_buttons;
    QPointer<QToolButton> m_tabStop;
};

}  // namespace fw

// The menu bar from the keyboard's F10. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace fw {

// F10 enters the menu bar as Alt and a menu's letter do: the bar takes the keyboard and
// opens its first menu, Left and Right go from menu to menu, and the keyboard goes back
// where it was once the menus close. While the bar holds the keyboard a screen reader hears
// each menu the arrow keys open, not the control the keyboard came from; each opens with no
// item chosen, so the reader names the menu and Down its first item. Escape in a menu F10
// opened closes the menus at once.
class MenuBarKeys : public QObject {
public:
    // Made once the bar holds its menus.
    explicit MenuBarKeys(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenFirstMenu();
    // step 1: the menu after the open one, -1: the one before; round the bar.
    void OpenNextMenu(int step);
    void EndUnlessAMenuIsOpen();
    void End();

    QMenuBar* m_bar;
    bool m_openedByF10 = false;
    QPointer<QWidget> m_returnTo;
};

}  // namespace fw

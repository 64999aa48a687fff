// The menu bar from the keyboard's F10. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QObject>

class QMenuBar;

namespace fw {

// F10 opens the menu bar's first menu, as on the GTK and KDE desktops; Escape in a menu it
// opened closes the menus at once and leaves the keyboard where it was before F10.
class MenuBarKeys : public QObject {
public:
    // Made once the bar holds its menus.
    explicit MenuBarKeys(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenFirstMenu();
    void EndUnlessAMenuIsOpen();

    QMenuBar* m_bar;
    bool m_openedByF10 = false;
};

}  // namespace fw

#include "framework/qt/menubarkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

namespace fw {

MenuBarKeys::MenuBarKeys(QMenuBar* bar) : QObject(bar), m_bar(bar) {
    for (QAction* action : bar->actions())
        if (QMenu* menu = action->menu()) {
            menu->installEventFilter(this);
            connect(menu, &QMenu::aboutToHide, this, [this] { EndUnlessAMenuIsOpen(); });
        }
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    connect(f10, &QShortcut::activated, this, [this] { OpenFirstMenu(); });
}

void MenuBarKeys::OpenFirstMenu() {
    const QList<QAction*> actions = m_bar->actions();
    const auto first = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->menu() && action->isVisible() && action->isEnabled();
    });
    if (first == actions.end()) return;
    m_openedByF10 = true;
    m_bar->setActiveAction(*first);
}

// Left and Right go from menu to menu, hiding one as the next opens: F10's menus are over
// once none is open.
void MenuBarKeys::EndUnlessAMenuIsOpen() {
    QTimer::singleShot(0, this, [this] {
        if (!QApplication::activePopupWidget()) m_openedByF10 = false;
    });
}

// Qt's Escape closes the menu to a highlighted menu bar that holds the keyboard until a
// second Escape; a menu F10 opened closes straight back to where the keyboard was, which
// the menus never took from it.
bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (!m_openedByF10 || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
    m_openedByF10 = false;
    static_cast<QMenu*>(watched)->hide();
    return true;
}

}  // namespace fw

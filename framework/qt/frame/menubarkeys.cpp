#include "framework/qt/frame/menubarkeys.h"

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

// The bar takes the keyboard as its mnemonics give it: Qt's menus, going from one to the
// next, hand the keyboard back to whatever holds it in the frame, and a reader would hear
// that control again instead of the menu.
void MenuBarKeys::OpenFirstMenu() {
    const QList<QAction*> actions = m_bar->actions();
    const auto first = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->menu() && action->isVisible() && action->isEnabled();
    });
    if (first == actions.end()) return;
    m_openedByF10 = true;
    m_returnTo = QApplication::focusWidget();
    m_bar->setFocus(Qt::MenuBarFocusReason);
    m_bar->setActiveAction(*first);
}

// Left and Right go from menu to menu, hiding one as the next opens: F10's menus are over
// once none is open.
void MenuBarKeys::EndUnlessAMenuIsOpen() {
    QTimer::singleShot(0, this, [this] {
        if (m_openedByF10 && !QApplication::activePopupWidget()) End();
    });
}

void MenuBarKeys::End() {
    m_openedByF10 = false;
    if (m_bar->hasFocus() && m_returnTo) m_returnTo->setFocus(Qt::MenuBarFocusReason);
    m_returnTo = nullptr;
}

// The next menu opens as F10 opened the first, with no item chosen, so that a reader names
// the menu and the first Down its first item. Qt's arrows choose that item at once.
void MenuBarKeys::OpenNextMenu(int step) {
    const QList<QAction*> actions = m_bar->actions();
    const qsizetype count = actions.size();
    const qsizetype at = actions.indexOf(m_bar->activeAction());
    for (qsizetype n = 1; n < count; ++n) {
        QAction* next = actions[((at + step * n) % count + count) % count];
        if (next->menu() && next->isVisible() && next->isEnabled()) {
            m_bar->setActiveAction(next);
            return;
        }
    }
}

// Qt's Escape closes the menu to a highlighted menu bar that holds the keyboard until a
// second Escape; a menu F10 opened closes straight back to where the keyboard was.
bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (!m_openedByF10 || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier) return false;
    auto* menu = static_cast<QMenu*>(watched);
    switch (key->key()) {
    case Qt::Key_Escape:
        menu->hide();
        End();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // An item with a menu of its own opens or closes it as Qt has it.
        if (menu->activeAction() && menu->activeAction()->menu()) return false;
        const bool forward = (key->key() == Qt::Key_Right) != m_bar->isRightToLeft();
        OpenNextMenu(forward ? 1 : -1);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace fw

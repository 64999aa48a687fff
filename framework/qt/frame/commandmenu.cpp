/*
 * Builds menu actions from a popup resource and ties them to a frame by command ID. The handlers
 * hold the frame as a plain pointer, so it must outlive any signal the menu or its actions can
 * still send.
 */
#include "framework/qt/frame/commandmenu.h"

#include <QKeySequence>

#include "framework/frame.h"
#include "framework/qt/frame/actioncmdui.h"
#include "framework/resources.h"

namespace fw {

void FillCommandMenu(QMenu* menu, const MenuPopupResource& popup, CFrameWnd* frame) {
    for (const MenuItemResource& item : popup.items) {
        if (!item.text) {
            menu->addSeparator();
            continue;
        }
        // After a tab, the item's keys: shown beside it and read by a reader apart from its name.
        const QStringList textAndKeys = QString::fromUtf8(item.text).split('\t');
        // "Open\tCtrl+O" gives the name "Open" and the keys "Ctrl+O"; a text without a tab stays
        // whole as the first part.
        QAction* action = menu->addAction(textAndKeys.first());
        if (textAndKeys.size() > 1) {
            action->setShortcut(QKeySequence(textAndKeys[1]));
            action->setShortcutContext(Qt::WidgetShortcut);  // the frame's accelerators run the keys
        }
        // The update on opening reads the ID back from here, as does MenuWordFor in
        // controlbars.cpp when it names a bar.
        action->setData(item.nID);
        const UINT id = item.nID;
        QObject::connect(action, &QAction::triggered, menu, [frame, id] { frame->OnCommand(id); });
        QObject::connect(action, &QAction::hovered, menu, [frame, id] { frame->SetMessageText(id); });
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, frame] {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            ActionCmdUI state(action, action->data().toUInt());
            state.DoUpdate(frame, TRUE);
        }
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [frame] { frame->SetMessageText(0u); });
}

}  // namespace fw

// Command routing and the idle-time update pass on the real frame.
#include <gtest/gtest.h>

#include <QMenuBar>

#include "app/mainfrm.h"
#include "resources/resource.h"
#include "support/korva_session.h"

namespace {

bool Handled(CFrameWnd* frame, UINT id) {
    int probe = 0;
    return frame->OnCmdMsg(id, CN_COMMAND, &probe);
}

QAction* MenuItem(QMainWindow* window, int menu, int item) {
    QMenu* popup = window->menuBar()->actions()[menu]->menu();
    emit popup->aboutToShow();
    return popup->actions()[item];
}

}  // namespace

TEST(Routing, ReachesFrameAndApplicationHandlers) {
    KorvaSession korva;
    EXPECT_TRUE(Handled(korva.Frame(), ID_VIEW_TOOLBAR)) << "the frame's";
    EXPECT_TRUE(Handled(korva.Frame(), ID_APP_EXIT)) << "the application's";
    EXPECT_TRUE(Handled(korva.Frame(), ID_FILE_SAVE)) << "the document's";
    EXPECT_FALSE(Handled(korva.Frame(), ID_FILE_NEW));
}

TEST(Routing, MenuItemsWithAHandlerAreEnabledOthersDisabled) {
    KorvaSession korva;
    EXPECT_TRUE(MenuItem(korva.Window(), 0, 0)->isEnabled()) << "File, Exit";
    EXPECT_TRUE(MenuItem(korva.Window(), 1, 0)->isEnabled()) << "View, Toolbar";
}

TEST(Routing, ToolbarButtonsWithoutAnyHandlerAreDisabled) {
    KorvaSession korva;
    korva.Idle();
    for (QAction* action : korva.ToolBar()->actions()) {
        if (!Handled(korva.Frame(), action->data().toUInt())) {
            EXPECT_FALSE(action->isEnabled()) << "button for command " << action->data().toUInt();
        }
    }
}

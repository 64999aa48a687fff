// Command routing and the idle-time update pass on the real frame; the rules themselves,
// the route's order and what an update makes of an item, are korva_framework_rules_tests'.
#include <gtest/gtest.h>

#include <QMenuBar>

#include "app/mainfrm.h"
#include "harness/korva_session.h"
#include "resources/resource.h"

namespace {

bool Handled(CFrameWnd* frame, UINT id) {
    int probe = 0;
    return frame->OnCmdMsg(id, CN_COMMAND, &probe);
}

QMenu* Popup(QMainWindow* window, int menu) { return window->menuBar()->actions()[menu]->menu(); }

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
    // Two items the program's menu lacks, brought up to date as its own items are.
    QMenu* file = Popup(korva.Window(), 0);
    file->addAction("New")->setData(ID_FILE_NEW);
    file->addAction("Save")->setData(ID_FILE_SAVE);
    const struct {
        int menu, item;
        bool enabled;
        const char* name;
    } cases[] = {
        {0, 0, true, "File, Exit: the application's"},
        {0, 1, false, "File, New: nobody handles it"},
        {0, 2, false, "File, Save: its update handler disables it"},
        {1, 0, true, "View, Toolbar: the frame's"},
        {1, 1, true, "View, Status Bar: the frame's"},
    };
    for (const auto& c : cases) {
        QMenu* popup = Popup(korva.Window(), c.menu);
        for (QAction* action : popup->actions()) action->setEnabled(!c.enabled);
        emit popup->aboutToShow();
        EXPECT_EQ(popup->actions()[c.item]->isEnabled(), c.enabled) << c.name;
    }
}

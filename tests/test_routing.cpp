// Command routing and the idle-time update pass on the real frame.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <optional>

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

// Records what the update pass decides for one command.
struct ProbeCmdUI : CCmdUI {
    std::optional<bool> enabled;
    void Enable(BOOL bOn) override {
        CCmdUI::Enable(bOn);
        enabled = bOn != FALSE;
    }
};

TEST(Routing, AnUpdateWithNoUpdateHandlerFollowsWhetherAnyoneHandlesTheCommand) {
    KorvaSession korva;
    const struct {
        UINT id;
        BOOL disableIfNoHandler;
        std::optional<bool> enabled;
    } cases[] = {
        {ID_APP_EXIT, TRUE, true},    // the application handles it
        {ID_FILE_NEW, TRUE, false},   // nobody does
        {ID_FILE_NEW, FALSE, std::nullopt},  // left as it was
        {ID_FILE_SAVE, TRUE, false},  // handled, but its update handler says no
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ProbeCmdUI probe;
        probe.m_nID = c.id;
        probe.DoUpdate(korva.Frame(), c.disableIfNoHandler);
        EXPECT_EQ(probe.enabled, c.enabled);
    }
}

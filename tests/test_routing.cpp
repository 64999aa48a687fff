// Command routing and the idle-time update pass on the real frame.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <optional>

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

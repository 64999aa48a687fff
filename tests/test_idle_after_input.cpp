// The idle pass as the program's own loop runs it: each kind of input a user gives asks for
// one pass, which shows the buttons and panes as the input left them, with nothing more
// from the user and nobody calling the pass directly.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/korva.h"
#include "framework/qt/core/idle.h"
#include "harness/korva_session.h"
#include "harness/screen.h"
#include "resources/resource.h"
#include "view/korvaview.h"

namespace {

// Waits for one more pass than `before`; fails naming what did not come.
bool AwaitPass(int before, const std::string& after) {
    if (QTest::qWaitFor([before] { return fw::IdlePassCount() > before; }, 10000)) return true;
    ADD_FAILURE() << "no idle pass came within 10 s after " << after;
    return false;
}

// The buttons' states and the panes' texts as the screen shows them.
std::map<std::string, std::string> Shown(const KorvaSession& korva) {
    std::map<std::string, std::string> shown;
    for (QAction* action : korva.ToolBar()->actions())
        shown["button " + std::to_string(action->data().toUInt())] =
            std::string(action->isEnabled() ? "enabled" : "disabled") + (action->isChecked() ? " checked" : "");
    shown["message pane"] = korva.MessageText();
    shown["status pane"] = korva.StatusText();
    return shown;
}

// A key held down repeats after a moment, and every repeat is input of its own: off while
// a test holds one.
class NoKeyRepeat {
public:
    NoKeyRepeat() { Set(XCB_AUTO_REPEAT_MODE_OFF); }
    ~NoKeyRepeat() { Set(XCB_AUTO_REPEAT_MODE_DEFAULT); }
    NoKeyRepeat(const NoKeyRepeat&) = delete;
    NoKeyRepeat& operator=(const NoKeyRepeat&) = delete;

private:
    static void Set(uint32_t mode) {
        const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x(xcb_connect(nullptr, nullptr),
                                                                               xcb_disconnect);
        if (xcb_connection_has_error(x.get())) return;
        xcb_discard_reply(x.get(), xcb_change_keyboard_control_checked(x.get(), XCB_KB_AUTO_REPEAT_MODE, &mode).sequence);
        std::free(xcb_get_input_focus_reply(x.get(), xcb_get_input_focus(x.get()), nullptr));  // the round trip
    }
};

QPoint CentreOf(const QWidget* widget, QRect rect) { return ScreenPixelOf(widget, rect.center()); }

struct Input {
    const char* name;
    std::vector<std::function<void()>> leadIn;  // each settles with its own pass
    std::function<void()> unshownChange;        // made just before the last step, if any
    std::function<void()> last;
    std::function<void()> leadOut;
    std::function<void()> check;
};

}  // namespace

TEST(IdlePass, EachInputThroughTheLoopShowsItsChangeWithOnePass) {
    const NoKeyRepeat noRepeat;
    KorvaSession korva;
    korva.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return korva.Window()->isActiveWindow(); }, 10000))
        << "the frame never became active";
    QWidget* cylinder = korva.ToolBar()->widgetForAction(korva.ToolBarAction(ID_SHOW_CYLINDER));
    QMenuBar* menuBar = korva.Window()->menuBar();
    QAction* viewMenu = menuBar->actions()[1];
    const auto statusBarItem = [viewMenu] { return viewMenu->menu()->actions()[1]; };

    const std::vector<Input> inputs = {
        {"a toolbar click (press and release)",
         {[&] { MovePointerTo(CentreOf(cylinder, cylinder->rect())); }, [] { PressLeftButton(); }},
         nullptr,
         [] { ReleaseLeftButton(); },
         nullptr,
         [&] {
             EXPECT_TRUE(korva.ToolBarAction(ID_SHOW_CYLINDER)->isChecked());
             EXPECT_TRUE(korva.ToolBarAction(ID_ROTATE)->isEnabled());
         }},
        {"an accelerator's key press",
         {},
         [&] {
             korva.State().EnterMode(ModeAddPoints);
             korva.State().SetStatus("3 points");
         },
         [] { PressKey("F6"); },
         [] { ReleaseKey("F6"); },
         [&] {
             EXPECT_TRUE(korva.ToolBarAction(ID_ADD_POINT)->isChecked());
             EXPECT_EQ(korva.StatusText(), "3 points");
         }},
        {"a menu command",
         {[&] { MovePointerTo(CentreOf(menuBar, menuBar->actionGeometry(viewMenu))); },
          [] { PressLeftButton(); }, [] { ReleaseLeftButton(); },
          [&] {
              ASSERT_TRUE(QTest::qWaitFor([&] { return viewMenu->menu()->isVisible(); }, 10000))
                  << "the View menu never opened";
              MovePointerTo(CentreOf(viewMenu->menu(), viewMenu->menu()->actionGeometry(statusBarItem())));
          },
          [] { PressLeftButton(); }},
         [&] { korva.State().EnterMode(ModeSurface); },
         [] { ReleaseLeftButton(); },
         nullptr,
         [&] {
             EXPECT_FALSE(korva.Window()->statusBar()->isVisible()) << "the command ran";
             EXPECT_TRUE(korva.ToolBarAction(ID_SHOW_SURFACE)->isChecked());
         }},
    };

    QTimer::singleShot(0, [&] {
        for (const Input& input : inputs) {
            SCOPED_TRACE(input.name);
            for (const auto& step : input.leadIn) {
                const int before = fw::IdlePassCount();
                step();
                if (!AwaitPass(before, "a step leading to it")) break;
                QTest::qWait(50);  // a second pass of the same step, if any, before counting
            }
            if (input.unshownChange) input.unshownChange();
            const int before = fw::IdlePassCount();
            input.last();
            if (AwaitPass(before, input.name)) {
                QTest::qWait(300);  // no more input, so no more passes
                EXPECT_EQ(fw::IdlePassCount(), before + 1) << "one pass";
                input.check();
                const auto shown = Shown(korva);
                korva.Idle();
                EXPECT_EQ(shown, Shown(korva)) << "what one more pass would show is shown already";
            }
            if (input.leadOut) input.leadOut();
        }
        korva.Window()->close();
    });
    EXPECT_EQ(theApp.Run(), 0);
}

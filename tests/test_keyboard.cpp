// The program without a mouse: the view holds the keyboard at start, Tab reaches the toolbar
// as one stop whose arrow keys walk its enabled buttons, and the lighting dialog's every
// control, its radio group included, is reached and set from the keyboard. Real keys, typed
// through the X server on a bare screen and under a window manager, reach the toolbar, the
// menus and the accelerators as well.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "framework/qt/toolbar/dockingtoolbar.h"
#include "harness/korva_session.h"
#include "harness/screen.h"
#include "harness/view_state.h"
#include "resources/resource.h"
#include "dialogs/configdlg.h"
#include "support/dialog_driver.h"
#include "support/trace_capture.h"
#include "support/view_names.h"
#include "support/window_manager.h"
#include "view/korvaview.h"

namespace {

// The command of a toolbar button; 0 for anything else.
UINT ButtonCommand(const QWidget* widget, const KorvaSession& korva) {
    auto* button = qobject_cast<const QToolButton*>(widget);
    return button && button->defaultAction() && button->parentWidget() == korva.ToolBar()
               ? button->defaultAction()->data().toUInt()
               : 0;
}

// The command of the toolbar button that the keyboard is on: the docked one with the focus,
// or the one the floating window rings; 0 if none.
UINT KeyboardButton(const QWidget* focused, const KorvaSession& korva) {
    if (const UINT docked = ButtonCommand(focused, korva)) return docked;
    const fw::FloatingBar* floater = static_cast<fw::DockingToolBar*>(korva.ToolBar())->FloatingWindow();
    const QToolButton* ringed = floater ? floater->MarkedButton() : nullptr;
    return ringed ? ringed->defaultAction()->data().toUInt() : 0;
}

class Keyboard : public ::testing::Test {
protected:
    QWidget* Focused() const { return korva.Window()->focusWidget(); }
    // While the keyboard is on the floating buttons no widget of the frame has the focus:
    // the frame itself gets the keys.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(Focused() ? Focused() : korva.Window(), key, modifiers);
        korva.Idle();
    }
    UINT FocusedButton() const { return KeyboardButton(Focused(), korva); }
    void RightUntil(UINT id) const {
        for (int n = 0; n < 15 && FocusedButton() != id; ++n) Key(Qt::Key_Right);
        ASSERT_EQ(FocusedButton(), id);
    }
    QString ViewDescription() const {
        return QAccessible::queryAccessibleInterface(korva.Window()->centralWidget())->text(QAccessible::Description);
    }
    std::vector<UINT> EnabledButtons() const {
        std::vector<UINT> ids;
        for (QAction* action : korva.ToolBar()->actions())
            if (action->isEnabled()) ids.push_back(action->data().toUInt());
        return ids;
    }

    KorvaSession korva;
};

}  // namespace

TEST_F(Keyboard, TheToolbarIsOneStopWalkedByItsArrowKeys) {
    ASSERT_EQ(Focused(), korva.Window()->centralWidget()) << "the view holds the keyboard at start";
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusedButton(), ID_APP_ABOUT) << "Tab enters the toolbar";

    std::vector<UINT> walked{FocusedButton()};
    for (Key(Qt::Key_Right); FocusedButton() != walked.front() && walked.size() < 20; Key(Qt::Key_Right))
        walked.push_back(FocusedButton());
    EXPECT_EQ(walked, EnabledButtons()) << "every enabled button once, the disabled ones skipped";
    Key(Qt::Key_End);
    EXPECT_EQ(FocusedButton(), EnabledButtons().back());
    Key(Qt::Key_Home);
    EXPECT_EQ(FocusedButton(), ID_APP_ABOUT);

    RightUntil(ID_SHOW_CYLINDER);
    Key(Qt::Key_Space);
    EXPECT_EQ(korva.State().Mode(), ModeCylinder) << "Space presses the button";
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), korva.Window()->centralWidget()) << "Tab leaves the toolbar at once";
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusedButton(), ID_SHOW_CYLINDER) << "and comes back on the button last used";
    Key(Qt::Key_Escape);
    EXPECT_EQ(Focused(), korva.Window()->centralWidget()) << "Escape goes back to the view";
}

TEST_F(Keyboard, AWalkWithoutTheMouseSetsTheLightingDialogAndTheViewSaysSo) {
    const QString idle = ViewDescription();
    Key(Qt::Key_Tab);
    RightUntil(ID_PLANE_PATCH);
    Key(Qt::Key_Return);
    EXPECT_EQ(korva.State().Mode(), ModePatch) << "Enter presses the button";
    RightUntil(ID_CONFIGURATION);
    CConfigDlg* dialog = korva.State().ConfigDialog();
    RunModal(
        [&] {
            QTest::keyClick(Focused(), Qt::Key_Return);
            return 0;
        },
        [&](QDialog& window) {
            const auto focused = [&] { return window.focusWidget(); };
            auto* replace = DialogItem<QRadioButton>(dialog, IDC_REPLACE);
            auto* modulate = DialogItem<QRadioButton>(dialog, IDC_MODULATE);
            // One round of Tab from OK: the group is one stop, its checked button.
            std::vector<QWidget*> stops{focused()};
            for (QTest::keyClick(focused(), Qt::Key_Tab); focused() != stops.front() && stops.size() < 20;
                 QTest::keyClick(focused(), Qt::Key_Tab))
                stops.push_back(focused());
            EXPECT_EQ(std::count(stops.begin(), stops.end(), modulate), 1);
            EXPECT_EQ(std::count(stops.begin(), stops.end(), replace), 0);
            for (int id : {IDOK, IDCANCEL, IDC_AMBIENT, IDC_RED, IDC_GREEN, IDC_BLUE, IDC_DIFFUSE})
                EXPECT_EQ(std::count(stops.begin(), stops.end(), DialogItemWidget(dialog, id)), 1) << id;

            while (focused() != modulate) QTest::keyClick(focused(), Qt::Key_Tab);
            QTest::keyClick(focused(), Qt::Key_Left);
            EXPECT_TRUE(replace->isChecked()) << "an arrow key chooses within the group";
            EXPECT_EQ(focused(), replace);
            while (focused() != DialogItemWidget(dialog, IDC_AMBIENT)) QTest::keyClick(focused(), Qt::Key_Tab);
            static_cast<QLineEdit*>(focused())->selectAll();
            QTest::keyClicks(focused(), "0.25");
            QTest::keyClick(focused(), Qt::Key_Return);  // the default button, OK
        });
    korva.Settle();
    EXPECT_EQ(korva.State().TexMode(), 0);
    EXPECT_FLOAT_EQ(korva.State().Ambient(), 0.25f);
    EXPECT_EQ(idle, "Nothing shown.");
    EXPECT_EQ(ViewDescription(), "Bezier patch, wireframe, control net hidden.");
}

namespace {

// The toolbar's keys, docked and floating in its own window.
class ToolbarKeys : public Keyboard, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (!GetParam()) return;
        static_cast<fw::DockingToolBar*>(korva.ToolBar())->FloatWhereItWas();
        korva.Settle();
    }
    // Tab from the view, then Right until the keyboard is on that button.
    void OnButton(UINT id) const {
        if (!FocusedButton()) Key(Qt::Key_Tab);
        RightUntil(id);
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, ToolbarKeys, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& placed) {
    return placed.param ? "Floating" : "Docked";
});

// The keypad's arrows and Enter are the toolbar's as the others are; floating, Up and Down
// walk the rows.
TEST_P(ToolbarKeys, TheKeypadsArrowsAndEnterActAsTheOthers) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        UINT docked, floating;  // the button the keyboard goes to from the cylinder's
        ViewMode mode;
    };
    for (const Case& c :
         {Case{"Right", Qt::Key_Right, {}, ID_SHOW_SURFACE, ID_SHOW_SURFACE, ModeIdle},
          Case{"keypad Right", Qt::Key_Right, Qt::KeypadModifier, ID_SHOW_SURFACE, ID_SHOW_SURFACE, ModeIdle},
          Case{"keypad Left", Qt::Key_Left, Qt::KeypadModifier, ID_ADD_POINT, ID_ADD_POINT, ModeIdle},
          Case{"keypad Down", Qt::Key_Down, Qt::KeypadModifier, ID_SHOW_CYLINDER, ID_SHOW_SURFACE, ModeIdle},
          Case{"keypad Up", Qt::Key_Up, Qt::KeypadModifier, ID_SHOW_CYLINDER, ID_ADD_POINT, ModeIdle},
          Case{"Enter", Qt::Key_Return, {}, ID_SHOW_CYLINDER, ID_SHOW_CYLINDER, ModeCylinder},
          Case{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, ID_SHOW_CYLINDER, ID_SHOW_CYLINDER, ModeCylinder}}) {
        SCOPED_TRACE(c.name);
        korva.Command(ID_ARROW);
        OnButton(ID_SHOW_CYLINDER);
        Key(c.key, c.modifiers);
        EXPECT_EQ(FocusedButton(), GetParam() ? c.floating : c.docked);
        EXPECT_EQ(korva.State().Mode(), c.mode);
    }
}

// The button the keyboard is on prompts as under the pointer; the pane reads Ready again
// once the keyboard leaves the bar.
TEST_P(ToolbarKeys, TheButtonTheKeyboardIsOnPromptsInTheStatusBar) {
    struct Step {
        Qt::Key key;
        const char* message;
    };
    for (const Step& step : {Step{Qt::Key_Tab, "Display program information, version number and copyright"},
                             Step{Qt::Key_Right, ""},  // the arrow has no prompt
                             Step{Qt::Key_Right, "Add three dimensional point by click"}, Step{Qt::Key_Escape, "Ready"},
                             Step{Qt::Key_Tab, "Add three dimensional point by click"}, Step{Qt::Key_Tab, "Ready"}}) {
        Key(step.key);
        EXPECT_EQ(korva.MessageText(), step.message) << "after " << QKeySequence(step.key).toString().toStdString();
    }
}

// A stop that has been disabled hands on to the next enabled button, however the bar's
// last button came to be disabled.
TEST_P(ToolbarKeys, TabComesBackToTheBarAfterItsLastButtonIsDisabled) {
    struct Case {
        const char* name;
        std::function<void()> toArrowMode;
    };
    for (const Case& c : {Case{"the arrow pressed", [this] { korva.ToolBarAction(ID_ARROW)->trigger(); }},
                          Case{"the arrow's command", [this] { korva.Command(ID_ARROW); }}}) {
        SCOPED_TRACE(c.name);
        korva.Command(ID_PLANE_PATCH);
        korva.Command(ID_SHADE);
        korva.Idle();
        if (korva.ToolBarAction(ID_TEXTURE)->isChecked()) korva.Command(ID_TEXTURE);  // as the last case left it
        OnButton(ID_TEXTURE);
        Key(Qt::Key_Space);
        ASSERT_TRUE(korva.ToolBarAction(ID_TEXTURE)->isChecked()) << "Texture pressed";
        c.toArrowMode();
        korva.Idle();
        ASSERT_FALSE(korva.ToolBarAction(ID_TEXTURE)->isEnabled());
        if (FocusedButton()) Key(Qt::Key_Escape);
        ASSERT_EQ(FocusedButton(), 0u);
        Key(Qt::Key_Tab);
        const UINT back = FocusedButton();
        ASSERT_NE(back, 0u) << "Tab reaches the toolbar";
        EXPECT_TRUE(korva.ToolBarAction(back)->isEnabled());
        Key(Qt::Key_Escape);
    }
}

namespace {

// Keys from the keyboard go through the X server to the window that has its focus, or to the
// one under the pointer: here the pointer rests on the picture, whose native window lies
// inside the frame's.
class RealKeys : public ::testing::TestWithParam<bool> {
protected:
    // Types the keys, by their X names ("alt+v"), held down until what they lead to is done,
    // as a user's finger rests on a key for a tenth of a second: a Wayland compositor gives a
    // menu the keyboard only while the key that opened it is down, and a program's key is let
    // go long after it has opened its menu.
    void Type(const char* keys, const std::function<bool()>& done, const char* what) const {
        PressKey(keys);
        const bool happened = QTest::qWaitFor(done, 10000);
        ReleaseKey(keys);
        if (!happened) ADD_FAILURE() << keys << ": " << what << " within 10 s";
        korva.Idle();
    }
    fw::DockingToolBar* Bar() const { return static_cast<fw::DockingToolBar*>(korva.ToolBar()); }
    UINT FocusedButton() const { return KeyboardButton(QApplication::focusWidget(), korva); }
    bool ViewHasFocus() const { return QApplication::focusWidget() == korva.Window()->centralWidget(); }
    // The menu open and shown, its popup granted by the window system.
    QMenu* OpenMenu() const {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->windowHandle() && menu->windowHandle()->isExposed() ? menu : nullptr;
    }
    QMenu* Menu(int index) const { return korva.Window()->menuBar()->actions()[index]->menu(); }
    bool BarHasFocus() const { return QApplication::focusWidget() == korva.Window()->menuBar(); }
    // The frame active, the view with the keyboard and the pointer resting on the picture,
    // clicked first as a user clicks into any window about to be typed into.
    void RestOnTheView() const {
        const QWindow* view = korva.ViewWindow();
        MovePointerTo(ScreenPixelOf(view, QPoint(view->width() / 2, view->height() / 2)));
        PressLeftButton();
        ReleaseLeftButton();
        ASSERT_TRUE(QTest::qWaitFor([&] { return korva.Window()->isActiveWindow() && ViewHasFocus(); }, 20000))
            << "the frame is active, the view with the keyboard";
        korva.Idle();
    }
    void RightUntil(UINT id) const {
        for (int n = 0; n < 15 && FocusedButton() != id; ++n) {
            const UINT from = FocusedButton();
            Type("Right", [&] { return FocusedButton() != from; }, "the focus moves on");
        }
        ASSERT_EQ(FocusedButton(), id);
    }

    const std::unique_ptr<WindowManager> manager = WindowManagerIf(GetParam());
    KorvaSession korva;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, RealKeys, ::testing::Bool(), ScreenKind);

TEST_P(RealKeys, ReachTheToolbarTheMenusAndTheAccelerators) {
    ASSERT_NO_FATAL_FAILURE(RestOnTheView());

    Type("Tab", [&] { return FocusedButton() == ID_APP_ABOUT; }, "Tab enters the toolbar");
    RightUntil(ID_SHOW_CYLINDER);
    Type("space", [&] { return korva.State().Mode() == ModeCylinder; }, "Space presses the button");
    RightUntil(ID_PLANE_PATCH);
    Type("Return", [&] { return korva.State().Mode() == ModePatch; }, "Enter presses the button");
    Type("Escape", [&] { return ViewHasFocus(); }, "Escape goes back to the view");
    Type("Tab", [&] { return FocusedButton() == ID_PLANE_PATCH; }, "Tab comes back on the button last used");
    Type("Tab", [&] { return ViewHasFocus(); }, "Tab leaves the toolbar");

    TraceCapture trace;
    Type("F6", [&] { return trace.Count("Warning: not executing disabled command 57680\n") == 1; },
         "the accelerator reaches its command");
}

// The menus from the keyboard, as a user of a screen reader walks them, on X and as a Wayland
// client alike.
TEST_P(RealKeys, ReachTheMenusByAltAndF10) {
    ASSERT_NO_FATAL_FAILURE(RestOnTheView());

    Type("alt+v", [&] { return OpenMenu() == Menu(1); }, "Alt and the underlined letter open the menu");
    Type("s", [&] { return !korva.Window()->statusBar()->isVisible(); }, "the item's letter runs its command");
    Type(
        "F10", [&] { return OpenMenu() == Menu(0) && BarHasFocus(); }, "F10 opens the first menu, the bar's");
    // A reader hears the focus: it stays on the bar from menu to menu, never back on the view.
    Type(
        "Right", [&] { return OpenMenu() == Menu(1) && BarHasFocus(); }, "the arrow keys go from menu to menu");
    EXPECT_TRUE(OpenMenu() && !OpenMenu()->activeAction()) << "it opens with no item chosen: a reader names the menu";
    Type(
        "Down", [&] { return OpenMenu() && OpenMenu()->activeAction() == Menu(1)->actions().value(0); },
        "Down chooses its first item");
    Type(
        "Left", [&] { return OpenMenu() == Menu(0); }, "Left goes back");
    Type(
        "Left", [&] { return OpenMenu() == Menu(2); }, "and round the bar");
    Type(
        "Right", [&] { return OpenMenu() == Menu(0); }, "Right round again");
    Type("Escape", [&] { return !OpenMenu() && ViewHasFocus(); }, "Escape goes straight back to the view");
    Type(
        "F10", [&] { return OpenMenu() == Menu(0); }, "F10 again");
    Type(
        "Right", [&] { return OpenMenu() == Menu(1); }, "to the View menu");
    Type(
        "Down", [&] { return OpenMenu() && OpenMenu()->activeAction() == Menu(1)->actions().value(0); },
        "on its first item");
    Type(
        "Return", [&] { return !OpenMenu() && !korva.ToolBar()->isVisible() && ViewHasFocus(); },
        "its first item, View, Toolbar, runs and gives the keyboard back");
}

TEST_P(RealKeys, WalkTheFloatingToolbarWhileTheFrameStaysActive) {
    ASSERT_NO_FATAL_FAILURE(RestOnTheView());
    Bar()->FloatWhereItWas();
    fw::FloatingBar* floater = Bar()->FloatingWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return floater->windowHandle()->isExposed(); }, 20000)) << "it floats";

    Type("Tab", [&] { return FocusedButton() == ID_APP_ABOUT; }, "Tab reaches the floating buttons");
    RightUntil(ID_SHOW_CYLINDER);
    Type("space", [&] { return korva.State().Mode() == ModeCylinder; }, "Space presses the floating button");
    Type("Down", [&] { return FocusedButton() == ID_SHOW_SURFACE; }, "Down goes on through the rows");
    Type("Up", [&] { return FocusedButton() == ID_SHOW_CYLINDER; }, "Up goes back");
    RightUntil(ID_PLANE_PATCH);
    Type("Return", [&] { return korva.State().Mode() == ModePatch; }, "Enter presses the floating button");
    EXPECT_EQ(QApplication::activeWindow(), korva.Window()) << "the frame stays active";
    Type("Escape", [&] { return ViewHasFocus() && !FocusedButton(); }, "Escape goes back to the view");
    Type("Tab", [&] { return FocusedButton() == ID_PLANE_PATCH; }, "Tab comes back on the button last used");

    Bar()->Dock(Qt::TopToolBarArea);
    korva.Settle();
    EXPECT_EQ(ButtonCommand(QApplication::focusWidget(), korva), ID_PLANE_PATCH) << "the keyboard docks with the bar";
}

// A new frame has the keyboard as the X server sees it and takes the keys without a click,
// on a bare screen and under a window manager started just before it, frame after frame in
// one process as a test program run whole makes them.
TEST(NewFrame, TakesTheKeysWithoutAClick) {
    for (int round = 1; round <= 10; ++round) {
        const bool managed = round % 2 == 0;
        SCOPED_TRACE(std::to_string(round) + (managed ? ", under a window manager" : ", on a bare screen"));
        const std::unique_ptr<WindowManager> manager = WindowManagerIf(managed);
        const KorvaSession korva;
        const auto frame = static_cast<unsigned>(korva.Window()->winId());
        EXPECT_TRUE(QTest::qWaitFor([&] { return XKeyboardFocus() == frame; }, 10000)) << "the frame has the keyboard";
        PressKey("Tab");
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return KeyboardButton(QApplication::focusWidget(), korva) == ID_APP_ABOUT; }, 10000))
            << "Tab enters the toolbar";
        ReleaseKey("Tab");
        const QWindow* view = korva.ViewWindow();
        MovePointerTo(ScreenPixelOf(view, QPoint(view->width() / 2, view->height() / 2)));
        PressLeftButton();
        ReleaseLeftButton();
        korva.Settle();
    }
}

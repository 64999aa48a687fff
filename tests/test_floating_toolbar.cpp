// The toolbar floated off the frame: its window, rewrapping rows, closing and docking back,
// on a bare X screen (the window moves and resizes itself) and under a window manager (which
// moves and resizes it), driven by the real pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <set>

#include "framework/qt/toolbar/dockingtoolbar.h"
#include "harness/korva_session.h"
#include "harness/screen.h"
#include "support/window_manager.h"

namespace {

class FloatingToolBar : public ::testing::TestWithParam<bool> {
protected:
    fw::DockingToolBar* Bar() const { return static_cast<fw::DockingToolBar*>(korva.ToolBar()); }
    fw::FloatingBar* Floater() const { return Bar()->FloatingWindow(); }
    QAction* ViewToolbarItem() const {
        QMenu* view = korva.Window()->menuBar()->actions()[1]->menu();
        emit view->aboutToShow();
        return view->actions()[0];
    }

    // The end of a drag by the gripper into the middle of the view: Qt has floated the bare
    // strip, and the button is let go over it.
    void DragOffTheFrame() const {
        QToolBar* bar = korva.ToolBar();
        const QPoint centre = korva.Window()->mapToGlobal(korva.Window()->rect().center());
        bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        bar->move(centre);
        bar->show();
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(3, bar->height() / 2));
        korva.Settle();
        if (Floater()) AwaitShown(Floater());
    }

    void Drag(QPoint from, QPoint to) const { EXPECT_TRUE(DragWithLeftButton(from, to)) << "the press heard"; }

    // Waits for what a drag or click leads to; fails naming it when it does not come.
    void Await(const std::function<bool()>& done, const char* what) const {
        if (!QTest::qWaitFor(done, 10000)) ADD_FAILURE() << what << " did not happen within 10 s";
        korva.Settle();
    }

    // Drags the floating window by its caption to a point given in the frame's coordinates,
    // and waits for it to dock there or to follow the pointer. A window manager takes the move
    // over from wherever the pointer is when it gets to it, so the window may trail the
    // pointer by the steps it missed on a busy machine: more than half the way will do.
    void DragCaptionTo(QPoint inFrame, bool docks) const {
        fw::FloatingBar* floater = Floater();
        AwaitShown(floater);
        const QPoint grip = floater->CaptionRect().center() - QPoint(floater->CaptionRect().width() / 4, 0);
        const QPoint from = floater->mapToGlobal(grip), to = korva.Window()->mapToGlobal(inFrame);
        const QPoint start = floater->pos(), wanted = start + (to - from);
        Drag(from, to);
        if (docks) {
            Await([this] { return !Bar()->IsFloatingWindow(); }, "docking by the caption's drag");
            return;
        }
        const auto followed = [&] {
            return (floater->pos() - wanted).manhattanLength() * 2 < (wanted - start).manhattanLength();
        };
        Await(followed, "the move by the caption");
        EXPECT_TRUE(followed()) << "wanted at " << wanted.x() << "," << wanted.y() << ", stands at " << floater->x()
                                << "," << floater->y();
    }

    // A window is where the pointer can reach it once the window system shows it.
    void AwaitShown(QWidget* window) const {
        Await([window] { return window->windowHandle() && window->windowHandle()->isExposed(); },
              "the window's showing");
    }

    // The docked toolbar's gripper, on the screen.
    QPoint Gripper() const { return korva.ToolBar()->mapToGlobal(QPoint(4, korva.ToolBar()->height() / 2)); }

    // The rows and columns the buttons stand in.
    std::pair<int, int> Grid() const {
        std::set<int> xs, ys;
        for (QToolButton* button : Floater()->findChildren<QToolButton*>())
            if (button->defaultAction()) {
                xs.insert(button->x());
                ys.insert(button->y());
            }
        return {static_cast<int>(ys.size()), static_cast<int>(xs.size())};
    }

    const std::unique_ptr<WindowManager> manager = WindowManagerIf(GetParam());
    KorvaSession korva;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, FloatingToolBar, ::testing::Bool(), ScreenKind);

TEST_P(FloatingToolBar, DraggedOffTheFrameItFloatsInAWindowWithCaptionAndCloseBox) {
    DragOffTheFrame();
    ASSERT_NE(Floater(), nullptr);
    EXPECT_TRUE(Floater()->isVisible());
    EXPECT_FALSE(korva.ToolBar()->isVisible()) << "the docked strip gives way";
    EXPECT_TRUE(Floater()->isWindow());
    EXPECT_EQ(Floater()->windowTitle(), "Toolbar");
    EXPECT_EQ(Grid(), (std::pair{1, 15})) << "one row, as it was docked";
    EXPECT_TRUE(ViewToolbarItem()->isChecked());

    // Its buttons are the toolbar's commands.
    QToolButton* rotate = nullptr;
    for (QToolButton* button : Floater()->findChildren<QToolButton*>())
        if (button->defaultAction() == korva.ToolBarAction(32775)) rotate = button;
    ASSERT_NE(rotate, nullptr);
    korva.ToolBarAction(32785)->trigger();  // the cylinder, where rotating is enabled
    korva.Idle();
    QTest::mouseClick(rotate, Qt::LeftButton);
    korva.Idle();
    EXPECT_TRUE(rotate->isChecked());

    // Under the pointer they prompt as the docked ones do, and off them the pane reads what it
    // reads with no prompt: the keys of the view, which holds the keyboard, with rotating on.
    QCursor::setPos(rotate->mapToGlobal(rotate->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([rotate] { return rotate->underMouse(); }, 20000))
        << "the pointer never reached the button";
    korva.Settle(20);
    EXPECT_EQ(korva.MessageText(), "Enable rotate by drag mouse in client area");
    QCursor::setPos(korva.Window()->mapToGlobal(QPoint(5, korva.Window()->height() / 2)));
    EXPECT_TRUE(QTest::qWaitFor([rotate] { return !rotate->underMouse(); }, 20000))
        << "the pointer never left the button";
    korva.Settle(20);
    EXPECT_EQ(korva.MessageText(), "Arrow keys turn the scene 15 degrees, 1 degree with Shift");
}

TEST_P(FloatingToolBar, ResizedByAnEdgeItRewrapsIntoWholeRows) {
    DragOffTheFrame();
    fw::FloatingBar* floater = Floater();
    ASSERT_NE(floater, nullptr);
    const QSize one = floater->SizeFor(15);
    const int button = (one.width() - floater->SizeFor(1).width()) / 14;
    struct Case {
        const char* edge;
        int columns;  // what the drag asks for
        std::pair<int, int> grid;
    };
    for (const Case& c : {Case{"right", 5, {3, 5}}, Case{"right", 1, {15, 1}}, Case{"right", 15, {1, 15}},
                         Case{"right", 7, {3, 7}}, Case{"bottom", 0, {15, 1}}, Case{"left", 4, {4, 4}}}) {
        SCOPED_TRACE(std::string(c.edge) + " " + std::to_string(c.columns));
        const QRect before = floater->geometry();
        QPoint grip, to;
        if (std::string(c.edge) == "right") {
            grip = QPoint(floater->width() - 2, floater->height() / 2);
            to = QPoint(floater->SizeFor(c.columns).width() - 2 + button / 3, grip.y());
        } else if (std::string(c.edge) == "left") {
            grip = QPoint(1, floater->height() / 2);
            to = QPoint(floater->width() - floater->SizeFor(c.columns).width() + 1 - button / 3, grip.y());
        } else {
            grip = QPoint(floater->width() / 2, floater->height() - 2);
            to = QPoint(grip.x(), floater->height() * 20);  // as tall as the screen allows
        }
        Drag(floater->mapToGlobal(grip), floater->mapToGlobal(to));
        Await([&] { return Grid() == c.grid && floater->size() == floater->SizeFor(c.grid.second); },
              "the rewrap into the asked rows");
        EXPECT_EQ(Grid(), c.grid);
        EXPECT_EQ(floater->size(), floater->SizeFor(c.grid.second)) << "whole rows, nothing left over";
        if (std::string(c.edge) == "left")
            EXPECT_EQ(floater->geometry().right(), before.right()) << "the other edge stays put";
        else
            EXPECT_EQ(floater->geometry().topLeft(), before.topLeft());
    }
}

TEST_P(FloatingToolBar, TheCloseBoxHidesItAsTheViewMenuDoesAndTheMenuBringsItBackInPlace) {
    DragOffTheFrame();
    fw::FloatingBar* floater = Floater();
    ASSERT_NE(floater, nullptr);
    const QPoint where = floater->pos();
    QToolButton* close = nullptr;
    for (QToolButton* button : floater->findChildren<QToolButton*>())
        if (!button->defaultAction()) close = button;
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    korva.Settle();
    EXPECT_FALSE(floater->isVisible());
    EXPECT_FALSE(korva.ToolBar()->isVisible());
    EXPECT_FALSE(ViewToolbarItem()->isChecked());

    ViewToolbarItem()->trigger();
    korva.Settle();
    EXPECT_TRUE(floater->isVisible());
    EXPECT_EQ(floater->pos(), where);
    EXPECT_FALSE(korva.ToolBar()->isVisible()) << "still floating";
    EXPECT_TRUE(ViewToolbarItem()->isChecked());

    floater->close();  // as the window manager's close does
    korva.Settle();
    EXPECT_FALSE(ViewToolbarItem()->isChecked());
}

TEST_P(FloatingToolBar, DraggedOntoASideItDocksThereAndADoubleClickDocksItWhereItWas) {
    const QRect frame = korva.Window()->rect();
    const int below = korva.Window()->menuWidget()->geometry().bottom() + 5;
    const int above = korva.Window()->findChild<QStatusBar*>()->geometry().top() - 5;
    struct Case {
        QPoint at;
        Qt::ToolBarArea area;
    };
    for (const Case c :
         {Case{{frame.center().x(), above}, Qt::BottomToolBarArea}, Case{{5, frame.center().y()}, Qt::LeftToolBarArea},
          Case{{frame.right() - 5, frame.center().y()}, Qt::RightToolBarArea},
          Case{{frame.center().x(), below}, Qt::TopToolBarArea},
          // floated from the top, back onto the top
          Case{{frame.center().x(), below}, Qt::TopToolBarArea}}) {
        SCOPED_TRACE(c.area);
        DragOffTheFrame();
        ASSERT_TRUE(Bar()->IsFloatingWindow());
        DragCaptionTo(frame.center(), false);
        EXPECT_TRUE(Bar()->IsFloatingWindow()) << "the middle of the view is no side";
        DragCaptionTo(c.at, true);
        EXPECT_FALSE(Bar()->IsFloatingWindow());
        EXPECT_FALSE(Floater()->isVisible());
        EXPECT_TRUE(korva.ToolBar()->isVisible());
        EXPECT_EQ(korva.Window()->toolBarArea(korva.ToolBar()), c.area);
    }

    Bar()->Dock(Qt::LeftToolBarArea);
    DragOffTheFrame();
    ASSERT_TRUE(Bar()->IsFloatingWindow());
    QTest::mouseDClick(Floater(), Qt::LeftButton, {}, Floater()->CaptionRect().center());
    korva.Settle();
    EXPECT_FALSE(Bar()->IsFloatingWindow());
    EXPECT_EQ(korva.Window()->toolBarArea(korva.ToolBar()), Qt::LeftToolBarArea);
}

TEST_P(FloatingToolBar, TheBarsMenuNamesEveryBar) {
    for (bool floating : {false, true}) {
        SCOPED_TRACE(floating ? "floating" : "docked");
        if (floating) DragOffTheFrame();
        std::unique_ptr<QMenu> menu(korva.Window()->createPopupMenu());
        ASSERT_NE(menu, nullptr);
        QStringList names;
        for (QAction* item : menu->actions()) {
            names << item->text();
            EXPECT_TRUE(item->isChecked()) << item->text().toStdString();
        }
        EXPECT_EQ(names, QStringList({"Toolbar", "Status Bar"}));
        menu->actions()[0]->trigger();
        korva.Settle();
        EXPECT_FALSE(ViewToolbarItem()->isChecked());
        EXPECT_FALSE(korva.ToolBar()->isVisible());
        if (floating) {
            EXPECT_FALSE(Floater()->isVisible());
        }
        ViewToolbarItem()->trigger();
    }
}

// The floating toolbar is the frame's palette: using it leaves the frame the active window
// and the keyboard focus where it was. A double click on the docked gripper floats the bar
// where it last floated, near the view's top left corner the first time.
TEST_P(FloatingToolBar, ADoubleClickOnTheGripperFloatsItAndUsingItLeavesTheFrameActive) {
    MovePointerTo(korva.Window()->mapToGlobal(korva.Window()->rect().center()));
    PressLeftButton();
    ReleaseLeftButton();
    Await([this] { return korva.Window()->isActiveWindow() || !GetParam(); }, "the frame's activation by a click");
    QWidget* const focus = QApplication::focusWidget();
    const bool active = korva.Window()->isActiveWindow();

    MovePointerTo(Gripper());
    DoubleClickLeftButton();
    Await([this] { return Bar()->IsFloatingWindow() && Floater()->isVisible(); }, "floating by a double click");
    AwaitShown(Floater());
    const QRect view(korva.Window()->centralWidget()->mapToGlobal(QPoint(0, 0)),
                     korva.Window()->centralWidget()->size() / 2);
    EXPECT_TRUE(view.contains(Floater()->geometry().topLeft())) << "near the view's top left corner";

    QToolButton* cylinder = nullptr;
    for (QToolButton* button : Floater()->findChildren<QToolButton*>())
        if (button->defaultAction() == korva.ToolBarAction(32785)) cylinder = button;
    ASSERT_NE(cylinder, nullptr);
    for (QWidget* target : {static_cast<QWidget*>(cylinder), static_cast<QWidget*>(Floater())}) {
        MovePointerTo(target == cylinder ? cylinder->mapToGlobal(cylinder->rect().center())
                                         : Floater()->mapToGlobal(Floater()->CaptionRect().center()));
        PressLeftButton();
        ReleaseLeftButton();
        Await([cylinder] { return cylinder->isChecked(); }, "the cylinder's command");
        EXPECT_EQ(korva.Window()->isActiveWindow(), active) << "the frame stays the active window";
        EXPECT_EQ(QApplication::focusWidget(), focus) << "the keyboard focus stays where it was";
        EXPECT_FALSE(Floater()->isActiveWindow());
    }

    DragCaptionTo(korva.Window()->rect().center(), false);
    const QPoint floated = Floater()->pos();
    QTest::mouseDClick(Floater(), Qt::LeftButton, {}, Floater()->CaptionRect().center());
    Await([this] { return !Bar()->IsFloatingWindow(); }, "docking by a double click on the caption");
    MovePointerTo(Gripper());
    DoubleClickLeftButton();
    Await([this] { return Bar()->IsFloatingWindow() && Floater()->isVisible(); }, "floating again");
    EXPECT_EQ(Floater()->pos(), floated) << "where it last floated";
}

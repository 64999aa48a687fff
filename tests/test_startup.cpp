// The real program as a user first sees it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "app/korva.h"
#include "app/mainfrm.h"
#include "framework/qt/core/idle.h"
#include "framework/qt/platform/native.h"
#include "framework/testing/testing.h"
#include "harness/korva_session.h"
#include "resources/resource.h"
#include "support/trace_capture.h"
#include "view/korvaview.h"

// Starts the program through a KorvaSession in each test and examines it through its real Qt
// widgets and window messages. The tests take in the window as first shown, the View menu's
// switches, File Exit, the event loop's idle passes and the passing of palette messages to the
// active view. They share the global theApp, whose m_pMainWnd has to be null once the frame has
// closed. Where a trace is wanted, the capture is built before the session, since the view writes
// its first messages while the session starts.
TEST(Startup, ShowsFrameMenuToolbarStatusBarAndABlackView) {
    TraceCapture trace;
    KorvaSession korva;
    QMainWindow* window = korva.Window();
    EXPECT_TRUE(window->windowTitle().startsWith("Untitled"));

    QStringList menus;
    for (QAction* action : window->menuBar()->actions()) menus << action->text();
    EXPECT_EQ(menus, QStringList({"&File", "&View", "&Help"}));

    QToolBar* toolbar = korva.ToolBar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(window->toolBarArea(toolbar), Qt::TopToolBarArea);
    EXPECT_TRUE(toolbar->isMovable()) << "dragged by its gripper";
    const unsigned expected[] = {ID_APP_ABOUT,     ID_ARROW,     ID_ADD_POINT,     ID_SHOW_CYLINDER,
                                 ID_SHOW_SURFACE,  ID_PLANE_PATCH, ID_ROTATE,      ID_ENLARGE,
                                 ID_SHRINK,        ID_CONFIGURATION, ID_SHADE,     ID_RESTORE,
                                 ID_DRAG_CONTROL_POINTS, ID_SHOW_CONTROL_POINTS, ID_TEXTURE};
    // Fatal on a mismatch, because the loop below indexes all 15 actions.
    ASSERT_EQ(toolbar->actions().size(), 15);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(toolbar->actions()[i]->data().toUInt(), expected[i]) << "button " << i;

    auto* pane1 = window->statusBar()->findChild<QLabel*>("pane1");
    ASSERT_NE(pane1, nullptr);
    EXPECT_NE(window->statusBar()->findChild<QLabel*>("pane0"), nullptr);
    EXPECT_GE(pane1->width(), 250) << "the design's width, in the desktop's wider font";
    EXPECT_TRUE(pane1->text().trimmed().isEmpty()) << "blank until a gesture writes to it";

    // The first frame, as the window system shows it before anything repaints the view.
    const QImage picture = korva.Shown();
    // A null image has no height, so without this check the loops below would pass without testing
    // a pixel.
    ASSERT_FALSE(picture.isNull());
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            ASSERT_TRUE(NearColor(picture.pixel(x, y), 0, 0, 0, 0)) << "at " << x << "," << y;

    // The view's life so far, in the order its messages came.
    auto view = trace.MessagesFrom("korvaview");
    // Guards the indexing below; only the first three messages are compared.
    ASSERT_GE(view.size(), 5u);
    EXPECT_EQ(view[0], "PreCreateWindow\r\n");
    EXPECT_EQ(view[1], "OnCreate\r\n");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the rest of the message may vary.
    EXPECT_EQ(view[2].rfind("Pixel Format ", 0), 0u);
}

TEST(Startup, ViewMenuHidesAndShowsTheBarsWithCheckMarks) {
    KorvaSession korva;
    QMenu* viewMenu = korva.Window()->menuBar()->actions()[1]->menu();
    // Qt sends this signal just before a menu opens; sending it by hand brings the check marks up
    // to date without a popup.
    emit viewMenu->aboutToShow();
    QAction* toolbarItem = viewMenu->actions()[0];
    QAction* statusItem = viewMenu->actions()[1];
    EXPECT_TRUE(toolbarItem->isChecked());
    EXPECT_TRUE(statusItem->isChecked());

    toolbarItem->trigger();
    statusItem->trigger();
    emit viewMenu->aboutToShow();
    EXPECT_FALSE(korva.ToolBar()->isVisible());
    EXPECT_FALSE(korva.Window()->statusBar()->isVisible());
    EXPECT_FALSE(toolbarItem->isChecked());
    EXPECT_FALSE(statusItem->isChecked());

    // Only the toolbar comes back; the status bar is still hidden when the test ends.
    toolbarItem->trigger();
    emit viewMenu->aboutToShow();
    EXPECT_TRUE(korva.ToolBar()->isVisible());
    EXPECT_TRUE(toolbarItem->isChecked());
}

TEST(Startup, FileExitEndsWithoutAskingAnything) {
    fw::testing::SetMessageBoxAutoAnswer(true);
    KorvaSession korva;
    QAction* exitItem = korva.Window()->menuBar()->actions()[0]->menu()->actions()[0];
    exitItem->trigger();
    // Runs the event loop for a moment so that work the exit has put off can finish before the
    // checks.
    QTest::qWait(50);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr) << "the frame is gone";
    EXPECT_TRUE(fw::testing::MessageBoxes().empty());
}

// The program's own event loop: input asks for one idle pass and nothing else does, so
// the loop rests between inputs; closing the main window ends it with ExitInstance's code.
TEST(Startup, RunUpdatesTheButtonsOnceAfterInputAndEndsWhenTheFrameCloses) {
    KorvaSession korva;
    korva.State().EnterMode(ModeCylinder);  // a change that no input has shown yet
    QAction* rotate = korva.ToolBarAction(ID_ROTATE);
    // The button has to start disabled, or finding it enabled later would prove nothing.
    ASSERT_FALSE(rotate->isEnabled());

    // The tests compare differences from this count, so passes made before the loop starts don't
    // matter.
    const int before = fw::IdlePassCount();
    int afterInput = -1, later = -1;
    bool enabled = false;
    // Each timer is started by the one before, so the steps come about 100, 200 and 500 ms into
    // the loop. The locals captured by reference stay alive because Run() blocks until the window
    // closes.
    QTimer::singleShot(100, [&] {
        EXPECT_EQ(fw::IdlePassCount(), before + 1) << "one pass as the loop starts";
        korva.Move(QPoint(50, 50));
        QTimer::singleShot(100, [&] {
            afterInput = fw::IdlePassCount() - before;
            enabled = rotate->isEnabled();
            QTimer::singleShot(300, [&] {
                later = fw::IdlePassCount() - before;
                korva.Window()->close();
            });
        });
    });
    EXPECT_EQ(theApp.Run(), 0);

    EXPECT_EQ(theApp.m_pMainWnd, nullptr) << "the frame is gone";
    // One pass as the loop starts and one for the mouse move; a value of -1 would mean the timer
    // never fired.
    EXPECT_EQ(afterInput, 2);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(later, afterInput) << "no pass without input";
}

namespace {

// Stands in for the active view to see what the frame passes on and what it answers.
class PaletteProbeView : public CView {
public:
    void OnDraw(CDC*) override {}
    afx_msg BOOL OnQueryNewPalette() {
        ++queries;
        // Differs from the FALSE that the program's own view gives, so the test can tell whose
        // answer the frame returns.
        return TRUE;
    }
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd) { changedFocus.push_back(pFocusWnd); }

    int queries = 0;
    std::vector<CWnd*> changedFocus;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaletteProbeView, CView)
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

}  // namespace

TEST(Startup, PaletteMessagesGoToTheActiveViewWhichAnswersFalse) {
    KorvaSession korva;
    CMainFrame* frame = korva.Frame();
    EXPECT_EQ(frame->SendMessage(WM_QUERYNEWPALETTE), FALSE) << "the program's view";

    CView* view = korva.View();
    // Declared after the session, so it is destroyed first; the frame must let go of it before the
    // test ends.
    PaletteProbeView probe;
    frame->SetActiveView(&probe);
    EXPECT_EQ(frame->SendMessage(WM_QUERYNEWPALETTE), TRUE) << "the view's answer";
    // The message carries a window handle, which reaches the handler as a CWnd pointer: the
    // frame's handle arrives as frame, and 0 as nullptr.
    frame->SendMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(frame->GetSafeHwnd()));
    frame->SendMessage(WM_PALETTECHANGED, 0);
    EXPECT_EQ(probe.queries, 1);
    EXPECT_EQ(probe.changedFocus, (std::vector<CWnd*>{frame, nullptr}));

    frame->SetActiveView(nullptr);
    EXPECT_EQ(frame->SendMessage(WM_QUERYNEWPALETTE), FALSE) << "no view";
    frame->SendMessage(WM_PALETTECHANGED, 0);
    // Still 1, so the probe got no query after it stopped being the active view.
    EXPECT_EQ(probe.queries, 1);
    frame->SetActiveView(view);
}

// The floating toolbar on a desktop's Wayland compositor (weston's desktop shell, which
// places, moves and resizes every window): a client may not place its own windows, so the
// compositor moves the toolbar by its caption and resizes it by its edges, driven here by
// the real pointer. Where the windows lie is read off the screen, as the program cannot
// know it: the pointer finds the frame, a picture finds the floating caption.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <optional>
#include <string>
#include <vector>

#include "framework/qt/toolbar/dockingtoolbar.h"
#include "framework/qt/toolbar/floatingbar.h"
#include "harness/korva_session.h"
#include "harness/screen.h"
#include "support/trace_capture.h"

namespace {

// Qt's messages while one lives, passed on as ever.
class QtMessages {
public:
    QtMessages() {
        heard = &m_messages;
        previous = qInstallMessageHandler(Note);
    }
    ~QtMessages() {
        qInstallMessageHandler(previous);
        heard = nullptr;
    }
    std::vector<std::string> Containing(const QString& word) const {
        std::vector<std::string> found;
        for (const QString& m : m_messages)
            if (m.contains(word, Qt::CaseInsensitive)) found.push_back(m.toStdString());
        return found;
    }

private:
    static void Note(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (heard) heard->push_back(message);
        if (previous) previous(type, context, message);
    }
    static inline std::vector<QString>* heard = nullptr;
    static inline QtMessageHandler previous = nullptr;
    std::vector<QString> m_messages;
};

// Where the program last heard the pointer move, in Qt's global coordinates.
class PointerWatch : public QObject {
public:
    PointerWatch() { qApp->installEventFilter(this); }
    ~PointerWatch() override { qApp->removeEventFilter(this); }
    std::optional<QPoint> last;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) last = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        return false;
    }
};

class FloatingOnWeston : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnWayland()) GTEST_SKIP() << "a Wayland compositor's own move and resize";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(korva.Window(), 20000));
    }

    fw::DockingToolBar* Bar() const { return static_cast<fw::DockingToolBar*>(korva.ToolBar()); }
    fw::FloatingBar* Floater() const { return Bar()->FloatingWindow(); }
    qreal Ratio() const { return korva.Window()->devicePixelRatio(); }

    void Await(const std::function<bool()>& done, const char* what) const {
        if (!QTest::qWaitFor(done, 10000)) ADD_FAILURE() << what << " did not happen within 10 s";
        korva.Settle();
    }

    // The screen pixel of the frame's top left. The compositor placed the frame wherever it
    // liked, but always over the middle of the screen (the frame is more than half the
    // screen's size): the pointer put there is heard at a place in the frame.
    QPoint FrameOnScreen() const {
        const QPoint middle = ScreenCorner() / 2;
        PointerWatch watch;
        std::optional<QPoint> heard;
        for (const QPoint at : {middle + QPoint(8, 8), middle}) {
            watch.last.reset();
            MovePointerTo(at);
            if (!QTest::qWaitFor([&] { return watch.last.has_value(); }, 10000)) return {};
            heard = watch.last;
        }
        return middle - (QPointF(korva.Window()->mapFromGlobal(*heard)) * Ratio()).toPoint();
    }

    // The screen pixel of the floating caption's top left: the one run of the caption's
    // colour as wide as the caption, on a picture of the whole screen.
    std::optional<QPoint> CaptionOnScreen(const QImage& before = {}) const {
        const QImage screen = SettledScreenPicture(QRect(QPoint(0, 0), ScreenCorner()), before);
        const QRgb colour = Floater()->palette().color(QPalette::Highlight).rgb();
        const int wanted = qRound(Floater()->CaptionRect().width() * Ratio());
        for (int y = 0; y < screen.height(); ++y) {
            int run = 0;
            for (int x = 0; x < screen.width(); ++x) {
                run = (screen.pixel(x, y) & 0xffffff) == (colour & 0xffffff) ? run + 1 : 0;
                if (run == wanted) return QPoint(x + 1 - wanted, y);
            }
        }
        return std::nullopt;
    }

    // A point of the caption clear of its title and close box, given the caption's top left.
    QPoint GripOn(QPoint caption) const {
        const QRect rect = Floater()->CaptionRect();
        return caption + (QPointF(rect.width() * 0.6, rect.height() / 2.0) * Ratio()).toPoint();
    }

    // Where a point of a widget of the frame lies on the screen, given the frame's top left.
    QPoint OnScreen(QPoint frame, const QWidget* widget, QPoint logical) const {
        return frame + (QPointF(widget->mapTo(korva.Window(), logical)) * Ratio()).toPoint();
    }

    // The title the compositor's client-side decoration draws above the frame's menu bar: its
    // text in the palette's text colour while the frame is active, in a light grey otherwise.
    bool TitleDrawnActive(QPoint frame) const {
        const QRect title(frame + (QPointF(korva.Window()->width() / 4.0, -24) * Ratio()).toPoint(),
                          (QSizeF(korva.Window()->width() / 2.0, 16) * Ratio()).toSize());
        const QImage picture = SettledScreenPicture(title);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 96) return true;
        return false;
    }

    // Types a key by its X name and waits for what it leads to.
    void Type(const char* key, const std::function<bool()>& done, const char* what) const {
        PressKey(key);
        ReleaseKey(key);
        Await(done, what);
    }

    KorvaSession korva{KorvaSession::Delivery::ThroughWindowSystem, KorvaSession::Compositor::Desktop};
};

}  // namespace

TEST_F(FloatingOnWeston, TheCompositorMovesItByTheCaptionAndResizesItByAnEdgeWithoutAGrabWarning) {
    QtMessages messages;
    const QPoint frame = FrameOnScreen();
    QToolBar* bar = korva.ToolBar();
    QWidget* view = korva.Window()->centralWidget();
    const auto onScreen = [&](QWidget* widget, QPoint logical) {
        return frame + (QPointF(widget->mapTo(korva.Window(), logical)) * Ratio()).toPoint();
    };

    // Dragged off by the gripper into the view, it floats where the compositor puts it.
    ASSERT_TRUE(DragWithLeftButton(onScreen(bar, QPoint(4, bar->height() / 2)), onScreen(view, view->rect().center())));
    Await([this] { return Bar()->IsFloatingWindow() && Floater() && Floater()->windowHandle()->isExposed(); },
          "floating by the gripper's drag");
    ASSERT_TRUE(Floater());
    EXPECT_EQ(messages.Containing("grab"), std::vector<std::string>{}) << "no pointer grab asked of the compositor";
    const QImage floated = SettledScreenPicture(QRect(QPoint(0, 0), ScreenCorner()));
    const std::optional<QPoint> start = CaptionOnScreen();
    ASSERT_TRUE(start) << "the floating caption on the screen";

    // Moved by the caption toward the middle of the screen, so that it stays on it. The
    // compositor takes the move over a step into the drag, so it may trail the pointer by
    // that step: more than half the way will do.
    const QPoint middle = ScreenCorner() / 2;
    const QPoint by(start->x() > middle.x() ? -240 : 240, start->y() > middle.y() ? -160 : 160);
    ASSERT_TRUE(DragWithLeftButton(GripOn(*start), GripOn(*start) + by));
    korva.Settle();
    const std::optional<QPoint> moved = CaptionOnScreen(floated);
    ASSERT_TRUE(moved) << "the caption on the screen after the move";
    EXPECT_LT(2 * (*moved - (*start + by)).manhattanLength(), by.manhattanLength())
        << "from " << start->x() << "," << start->y() << " by " << by.x() << "," << by.y() << " to " << moved->x()
        << "," << moved->y();
    EXPECT_TRUE(Bar()->IsFloatingWindow()) << "a move by the compositor docks nothing";

    // Its right edge dragged halfway in, the compositor narrows it and it rewraps into rows.
    const QSize wide = Floater()->size();
    const QPoint corner = *moved - (QPointF(Floater()->CaptionRect().topLeft()) * Ratio()).toPoint();
    const QPoint edge = corner + (QPointF(wide.width() - 2, wide.height() / 2.0) * Ratio()).toPoint();
    ASSERT_TRUE(DragWithLeftButton(edge, edge - QPoint(qRound(wide.width() * Ratio() / 2), 0)));
    Await([&] { return Floater()->width() < wide.width() && Floater()->height() > wide.height(); },
          "the resize by the right edge");
    EXPECT_LE(Floater()->width(), wide.width() * 3 / 4);

    // A double click on the caption docks it where it was.
    const std::optional<QPoint> narrowed = CaptionOnScreen();
    ASSERT_TRUE(narrowed) << "the caption on the screen after the resize";
    MovePointerTo(GripOn(*narrowed));
    DoubleClickLeftButton();
    Await([&] { return !Bar()->IsFloatingWindow() && bar->isVisible(); }, "docking by a double click");

    EXPECT_EQ(messages.Containing("grab"), std::vector<std::string>{}) << "nor while moving, resizing and docking";
}

// The view's window never takes the keyboard, yet the compositor hands it to the window under
// a click, the view's among them: the frame stays the active window all the same, with its
// title drawn so, and the keys typed next reach it.
TEST_F(FloatingOnWeston, AClickInTheViewLeavesTheFrameActiveAndTheKeysReachIt) {
    const QPoint frame = FrameOnScreen();
    QWidget* view = korva.Window()->centralWidget();
    const QPoint middle = OnScreen(frame, view, view->rect().center());
    const auto titleDrawnActive = [&] { return TitleDrawnActive(frame); };
    ASSERT_TRUE(QTest::qWaitFor(titleDrawnActive, 10000)) << "the frame's title drawn active at the start";
    MovePointerTo(middle);
    PressLeftButton();
    ReleaseLeftButton();
    korva.Settle(300);
    EXPECT_EQ(QApplication::activeWindow(), korva.Window()) << "the frame holds the keyboard";
    EXPECT_TRUE(titleDrawnActive()) << "its title still drawn active";
    EXPECT_EQ(QApplication::focusWidget(), view);

    QMenu* file = korva.Window()->menuBar()->actions()[0]->menu();
    Type(
        "F10", [&] { return QApplication::activePopupWidget() == file; }, "F10 opens the File menu");
    Type(
        "Escape", [&] { return !QApplication::activePopupWidget(); }, "Escape closes it");
    EXPECT_EQ(QApplication::focusWidget(), view) << "back where the keyboard was";
    Type(
        "Tab", [&] { return QApplication::focusWidget() && QApplication::focusWidget()->parent() == korva.ToolBar(); },
        "Tab enters the toolbar");
    Type(
        "Escape", [&] { return QApplication::focusWidget() == view; }, "Escape goes back to the view");
    TraceCapture trace;
    Type(
        "F6", [&] { return trace.Count("Warning: not executing disabled command 57680\n") == 1; },
        "the accelerator reaches its command");
    EXPECT_EQ(QApplication::activeWindow(), korva.Window()) << "and the frame still holds the keyboard";
}

// weston's desktop shell gives a click's activation to the last window tied to the one
// clicked: the floating toolbar must not be tied to the frame, or once it floated a click in
// the frame would never give the frame the keyboard again.
TEST_F(FloatingOnWeston, FloatingItLeavesTheFrameTheKeyboardAfterAClickInTheView) {
    const QPoint frame = FrameOnScreen();
    QWidget* view = korva.Window()->centralWidget();
    MovePointerTo(OnScreen(frame, korva.ToolBar(), QPoint(4, korva.ToolBar()->height() / 2)));
    DoubleClickLeftButton();
    Await([this] { return Bar()->IsFloatingWindow() && Floater()->windowHandle()->isExposed(); },
          "floating by a double click on the gripper");
    // The compositor gives the new window the keyboard: the keys work from there as well.
    QMenu* file = korva.Window()->menuBar()->actions()[0]->menu();
    Type(
        "Tab", [&] { return Floater()->MarkedButton() != nullptr; }, "Tab enters the floating buttons");
    Type(
        "Escape", [&] { return !Floater()->MarkedButton(); }, "Escape leaves them");
    PressKey("F10");
    Await([&] { return QApplication::activePopupWidget() == file; }, "F10 opens the File menu");
    ReleaseKey("F10");
    Type(
        "Escape", [&] { return !QApplication::activePopupWidget(); }, "Escape closes it");

    MovePointerTo(OnScreen(frame, view, view->rect().center() + QPoint(0, view->height() / 4)));
    PressLeftButton();
    ReleaseLeftButton();
    Await([this] { return QApplication::activeWindow() == korva.Window(); }, "the frame's activation by the click");
    EXPECT_EQ(QApplication::activeWindow(), korva.Window()) << "the frame holds the keyboard";
    EXPECT_TRUE(QTest::qWaitFor([&] { return TitleDrawnActive(frame); }, 10000)) << "its title drawn active";

    Type(
        "Tab", [&] { return Floater()->MarkedButton() != nullptr; }, "Tab enters the floating buttons");
    QToolButton* first = Floater()->MarkedButton();
    Type(
        "Right", [&] { return Floater()->MarkedButton() && Floater()->MarkedButton() != first; },
        "the arrow walks them");
    Type(
        "Escape", [&] { return !Floater()->MarkedButton() && QApplication::focusWidget() == view; },
        "Escape goes back to the view");
    PressKey("F10");
    Await([&] { return QApplication::activePopupWidget() == file; }, "F10 opens the File menu");
    ReleaseKey("F10");
    Type(
        "Escape", [&] { return !QApplication::activePopupWidget(); }, "Escape closes it");
    EXPECT_EQ(QApplication::activeWindow(), korva.Window()) << "and the frame still holds the keyboard";
}

// On a desktop's compositor the docked bar's drag is the bar's own: let go over another side,
// it docks there.
TEST_F(FloatingOnWeston, TheDockedBarDraggedOntoAnotherSideDocksThere) {
    const QPoint frame = FrameOnScreen();
    QToolBar* bar = korva.ToolBar();
    QWidget* view = korva.Window()->centralWidget();
    ASSERT_EQ(korva.Window()->toolBarArea(bar), Qt::TopToolBarArea);
    ASSERT_TRUE(DragWithLeftButton(OnScreen(frame, bar, QPoint(4, bar->height() / 2)),
                                   OnScreen(frame, view, QPoint(5, view->height() / 2))));
    Await([&] { return korva.Window()->toolBarArea(bar) == Qt::LeftToolBarArea; }, "docking on the left");
    EXPECT_FALSE(Bar()->IsFloatingWindow());
    EXPECT_EQ(korva.Window()->toolBarArea(bar), Qt::LeftToolBarArea);
    EXPECT_TRUE(bar->isVisible());
}

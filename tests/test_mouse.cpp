// The mouse in the real view window: rotating by dragging, adding points, dragging
// control points, the cursors, the capture, and what a drag costs in paints.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QGuiApplication>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/korvadoc.h"
#include "framework/input.h"
#include "framework/testing/testing.h"
#include "harness/korva_session.h"
#include "harness/korva_session.h"
#include "harness/screen.h"
#include "harness/view_geometry.h"
#include "harness/view_geometry.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "scene/shape.h"
#include "view/korvaview.h"

namespace {

std::string Format(const char* format, double a, double b, double c) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

QPoint Rounded(QPointF p) { return p.toPoint(); }

LPARAM PointParam(QPoint p) { return static_cast<LPARAM>((p.y() << 16) | (p.x() & 0xFFFF)); }

class Mouse : public ::testing::Test {
protected:
    CKorvaView* View() const { return korva.View(); }
    ViewState State() const { return korva.State(); }
    CBezierPatch& Patch() const { return *korva.State().Patch(); }

    // The patch with its net shown and the drag tool on; the net hidden afterwards when asked.
    void StartDraggingPoints(bool hideNet = false) const {
        korva.Command(ID_PLANE_PATCH);
        korva.Command(ID_SHOW_CONTROL_POINTS);
        korva.Command(ID_DRAG_CONTROL_POINTS);
        if (hideNet) korva.Command(ID_SHOW_CONTROL_POINTS);
        korva.Settle();
    }

    // The real pointer, which the window system may deliver outside the view too.
    void MovePointer(QPoint p) const {
        MovePointerTo(ScreenPixelOf(korva.ViewWindow(), p));
        korva.Settle();
    }
    void MovePointerOnto(QWidget* widget) const {
        MovePointerTo(ScreenPixelOf(widget, widget->rect().center()));
        korva.Settle();
    }
    // A real press takes the window system's own grab, as a user's press does.
    void PressPointer() const {
        PressLeftButton();
        EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::mouseButtons() & Qt::LeftButton; }, 20000))
            << "the press never arrived";
        korva.Settle();
    }
    void ReleasePointer() const {
        ReleaseLeftButton();
        EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::mouseButtons() == Qt::NoButton; }, 20000))
            << "the release never arrived";
        korva.Settle();
    }

    QPoint ControlPointOnScreen(int row, int col) const {
        return Rounded(ClientPositionOf(korva, Patch().m_ctrl[row][col]));
    }

    int CursorId() const { return fw::CursorIdOf(GetCursor()); }

    // Where a client pixel lies on the plane z = z0 under the identity orientation and the
    // view's box from -1 to 1: the near plane is z = 1.
    std::array<double, 3> Expected(QPoint p, double z) const {
        const auto viewport = korva.Viewport();
        return {2.0 * p.x() / viewport[2] - 1.0, 2.0 * (viewport[3] - 1 - p.y()) / viewport[3] - 1.0, z};
    }

    static void ExpectNear(const double* actual, const std::array<double, 3>& expected) {
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(actual[k], expected[k], 1e-6) << "coordinate " << k;
    }

    int Paints() const { return fw::testing::PaintCount(); }

    // Lets every paint already asked for happen, so that counting starts from rest.
    void SettlePaints() const {
        for (int before = -1; before != Paints();) {
            before = Paints();
            korva.Settle(100);
        }
    }

    KorvaSession korva;
};

}  // namespace

TEST_F(Mouse, RotationIsPreviewedWhileDraggingAndAppliedOnceOnRelease) {
    korva.Command(ID_SHOW_CYLINDER);
    korva.Command(ID_ROTATE);
    SettlePaints();
    const int paints = Paints();

    korva.Press(QPoint(100, 100));
    EXPECT_EQ(GetCapture(), View());
    korva.Move(QPoint(130, 60));
    korva.Idle();
    EXPECT_EQ(korva.StatusText(), "angle 12.000 vector (30.000,-40.000)");
    EXPECT_EQ(korva.Modelview(), (Matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})) << "moves only preview";
    EXPECT_EQ(fw::CursorIdOf(GetCursor()), IDC_CROSS.value);

    korva.Release(QPoint(130, 60));
    korva.Settle();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(korva.StatusText(), "angle 12.000 vector (30.000,40.000)");
    const Matrix expected = RotationMatrix(12.0, -0.8, 0.6, 0.0);
    const Matrix actual = korva.Modelview();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << "element " << i;
    EXPECT_EQ(Paints(), paints + 1);

    // With no button down the preview goes on from the last press, and nothing turns.
    korva.Move(QPoint(100, 70));
    EXPECT_EQ(State().Status(), "angle 7.200 vector (0.000,-30.000)");
    EXPECT_EQ(korva.Modelview(), actual);
}

TEST_F(Mouse, ReleaseOnThePressPixelRotatesAndRepaintsNothing) {
    korva.Command(ID_SHOW_SURFACE);
    korva.Command(ID_ROTATE);
    korva.Settle();
    const Matrix before = korva.Modelview();
    korva.Move(QPoint(150, 150));
    State().SetStatus("unchanged");
    SettlePaints();
    const int paints = Paints();

    korva.Press(QPoint(150, 150));
    korva.Release(QPoint(150, 150));
    korva.Settle();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(korva.Modelview(), before);
    EXPECT_EQ(State().Status(), "unchanged");
    EXPECT_EQ(Paints(), paints);
}

TEST_F(Mouse, ClicksAddPointsOnTheNearPlaneWhereTheyAreReleased) {
    korva.Command(ID_ADD_POINT);
    CObList& shapes = korva.Doc()->m_shapes;

    korva.Move(QPoint(40, 50));
    EXPECT_EQ(CursorId(), IDC_CROSS.value);
    const std::string shown = State().Status();
    const auto near = Expected(QPoint(40, 50), 1.0);
    EXPECT_EQ(shown, Format("X %0.3lf  Y %0.3lf  Z%0.3lf", near[0], near[1], near[2]));

    korva.Press(QPoint(40, 50));
    EXPECT_EQ(shapes.GetCount(), 0u) << "a press alone adds nothing";
    korva.MoveAlong(QPoint(40, 50), QPoint(200, 120), 4);
    korva.Release(QPoint(200, 120));
    korva.Click(QPoint(300, 30));

    ASSERT_EQ(shapes.GetCount(), 2u);
    const QPoint released[] = {QPoint(200, 120), QPoint(300, 30)};
    int i = 0;
    for (CObject* shape : shapes) {
        const auto* point = static_cast<CPoint3D*>(shape);
        const double xyz[3] = {point->m_x, point->m_y, point->m_z};
        SCOPED_TRACE(i);
        ExpectNear(xyz, Expected(released[i++], 1.0));
    }
}

TEST_F(Mouse, ClickWithoutMovingAddsThePointTheStatusShowed) {
    korva.Command(ID_ADD_POINT);
    korva.Move(QPoint(123, 77));
    korva.Click(QPoint(123, 77));
    CObList& shapes = korva.Doc()->m_shapes;
    ASSERT_EQ(shapes.GetCount(), 1u);
    const auto* point = static_cast<CPoint3D*>(*shapes.begin());
    EXPECT_EQ(State().Status(), Format("X %0.3lf  Y %0.3lf  Z%0.3lf", point->m_x, point->m_y, point->m_z));
}

class ControlPointDrag : public Mouse, public ::testing::WithParamInterface<bool> {};

TEST_P(ControlPointDrag, MovesThePointUnderTheCursorWithOnePaintAtTheEnd) {
    const bool netHidden = GetParam();
    StartDraggingPoints(netHidden);
    const QPoint from = ControlPointOnScreen(0, 0);
    const QPoint to = from - QPoint(60, 50);
    ASSERT_GT(to.x(), 10);
    ASSERT_GT(to.y(), 10);
    ASSERT_TRUE(NearColor(korva.Grab().pixel(to), 0, 0, 0)) << "nothing is drawn there yet";

    korva.Move(from);
    ASSERT_EQ(CursorId(), IDC_SIZEALL.value);
    SettlePaints();
    const int paints = Paints();
    korva.Press(from);
    korva.MoveAlong(from, to, 200);
    korva.Settle();
    EXPECT_EQ(Paints(), paints) << "no move repaints";
    EXPECT_EQ(Patch().m_ctrl[0][0][0], -0.3) << "the net changes only at the release";
    EXPECT_EQ(korva.StatusText().rfind("old:(-0.300,0.300,0.000) new:(", 0), 0u) << korva.StatusText();

    korva.Release(to);
    korva.Settle();
    EXPECT_EQ(Paints(), paints + 1);
    ExpectNear(Patch().m_ctrl[0][0], Expected(to, 0.0));
    EXPECT_EQ(Patch().m_ctrl[0][1][0], -0.3) << "its neighbours stay";
    EXPECT_EQ(CursorId(), IDC_SIZEALL.value) << "the moved point is under the cursor";

    // A corner of the patch lies on the surface itself, so the picture follows it
    // whether the net is drawn or not; a line may leave out its last pixel.
    const QImage picture = korva.Grab();
    bool drawn = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) drawn = drawn || !NearColor(picture.pixel(to + QPoint(dx, dy)), 0, 0, 0);
    EXPECT_TRUE(drawn);
    if (!netHidden) {
        EXPECT_TRUE(NearColor(picture.pixel(to), 0, 191, 0)) << std::hex << picture.pixel(to);
    }
}

INSTANTIATE_TEST_SUITE_P(NetShownOrHidden, ControlPointDrag, ::testing::Bool(),
                         [](const auto& instance) { return instance.param ? "NetHidden" : "NetShown"; });

TEST_F(Mouse, DragThatEndsOnItsPressPixelLeavesThePoint) {
    StartDraggingPoints();
    double before[4][4][3];
    std::memcpy(before, Patch().m_ctrl, sizeof before);
    const QPoint at = ControlPointOnScreen(2, 1);
    korva.Move(at);
    SettlePaints();
    const int paints = Paints();
    korva.Press(at);
    korva.MoveAlong(at, at + QPoint(40, 25), 5);
    korva.MoveAlong(at + QPoint(40, 25), at, 5);
    korva.Release(at);
    korva.Settle();
    EXPECT_EQ(std::memcmp(before, Patch().m_ctrl, sizeof before), 0);
    EXPECT_EQ(Paints(), paints);
    EXPECT_FALSE(State().Dragging());
}

TEST_F(Mouse, FourHeadedArrowExactlyOverAControlPoint) {
    StartDraggingPoints();
    const QPoint point = ControlPointOnScreen(1, 2);
    struct Case {
        QPoint offset;
        int cursor;
        Qt::CursorShape shape;
    };
    const Case cases[] = {{{0, 0}, IDC_SIZEALL.value, Qt::SizeAllCursor},
                          {{3, 0}, IDC_CROSS.value, Qt::CrossCursor},
                          {{0, -3}, IDC_CROSS.value, Qt::CrossCursor},
                          {{0, 0}, IDC_SIZEALL.value, Qt::SizeAllCursor}};
    for (const Case& c : cases) {
        korva.Move(point + c.offset);
        EXPECT_EQ(CursorId(), c.cursor) << c.offset.x() << "," << c.offset.y();
        EXPECT_EQ(korva.ViewWindow()->cursor().shape(), c.shape);
    }

    // A press away from every point starts nothing.
    korva.Move(point + QPoint(3, 0));
    korva.Press(point + QPoint(3, 0));
    EXPECT_FALSE(State().Dragging());
    EXPECT_EQ(GetCapture(), nullptr);
    korva.Release(point + QPoint(3, 0));
}

TEST_F(Mouse, DragStartsFromThePickedPointNeverFromTheLastDrag) {
    StartDraggingPoints();
    const QPoint a = ControlPointOnScreen(0, 0);
    const QPoint b = ControlPointOnScreen(3, 3);
    const QPoint x = a - QPoint(40, 30);
    korva.Move(a);
    korva.Press(a);
    korva.MoveAlong(a, x, 3);
    korva.Release(x);

    // A release before any move leaves the second point where it is. The window system
    // moves the pointer to a release position first, so these two go to the view directly.
    korva.Move(b);
    View()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(b));
    View()->SendMessage(WM_LBUTTONUP, 0, PointParam(b + QPoint(25, 0)));
    EXPECT_EQ(Patch().m_ctrl[3][3][0], 0.3);
    EXPECT_EQ(Patch().m_ctrl[3][3][1], -0.3);

    // Its first move lands where the last drag's last move was, and still counts. (The
    // window system drops a move to where it last saw the pointer: come from elsewhere.)
    korva.Move(b + QPoint(8, 8));
    korva.Move(b);
    korva.Press(b);
    korva.Move(x);
    EXPECT_EQ(State().Status().rfind("old:(0.300,-0.300,0.000) new:(", 0), 0u) << State().Status();
    korva.Release(x);
    ExpectNear(Patch().m_ctrl[3][3], Expected(x, 0.0));
}

TEST_F(Mouse, CursorWithNoPositionInTheSceneChangesNothing) {
    // A scene flattened to nothing: no window position unprojects through its matrix.
    auto shrinkToNothing = [this] {
        korva.WithContext([] {
            glMatrixMode(GL_MODELVIEW);
            glScaled(0.0, 0.0, 0.0);
        });
    };

    korva.Command(ID_ADD_POINT);
    korva.Move(QPoint(50, 50));
    const std::string shown = State().Status();
    shrinkToNothing();
    korva.Move(QPoint(60, 70));
    korva.Click(QPoint(60, 70));
    EXPECT_EQ(State().Status(), shown);
    EXPECT_EQ(korva.Doc()->m_shapes.GetCount(), 0u);

    StartDraggingPoints();
    const QPoint at = ControlPointOnScreen(3, 0);
    korva.Move(at);
    korva.Press(at);
    ASSERT_TRUE(State().Dragging());
    const std::string before = State().Status();
    shrinkToNothing();
    korva.MoveAlong(at, at + QPoint(30, 30), 3);
    korva.Release(at + QPoint(30, 30));
    EXPECT_EQ(State().Status(), before);
    EXPECT_EQ(Patch().m_ctrl[3][0][0], 0.3);
    EXPECT_EQ(Patch().m_ctrl[3][0][1], 0.3);
    EXPECT_EQ(Patch().m_ctrl[3][0][2], 0.0);
}

// Also when the window system refuses the grab (another client holds the pointer): the
// press's own grab carries the gesture to its release.
TEST_F(Mouse, CaptureKeepsTheGestureComingWhileThePointerIsOutside) {
    korva.Command(ID_SHOW_CYLINDER);
    korva.Command(ID_ROTATE);
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "grab refused" : "grab taken");
        if (refused) fw::testing::InjectFault(fw::testing::Fault::GrabPointer);
        MovePointer(QPoint(100, 100));

        PressPointer();
        EXPECT_EQ(GetCapture(), View());  // the release below must come whatever happens
        MovePointer(QPoint(100, -20));  // above the view's top edge
        EXPECT_EQ(State().Status(), "angle 28.800 vector (0.000,-120.000)");
        ReleasePointer();
        EXPECT_EQ(GetCapture(), nullptr);

        // Without the capture, moves outside go to whatever lies under the pointer.
        MovePointer(QPoint(100, -10));
        EXPECT_EQ(State().Status(), "angle 28.800 vector (0.000,120.000)");
    }
    fw::testing::ClearFaults();
}

TEST_F(Mouse, WithoutTheCaptureAGestureThatLeavesTheViewIsNotHeardOutside) {
    korva.Command(ID_ADD_POINT);
    QWindow* window = korva.ViewWindow();
    const QPoint inside(window->width() / 2, window->height() / 2);
    const QPoint outside(inside.x(), -20);  // above the view's top edge
    MovePointer(inside);
    korva.Idle();
    const std::string shown = korva.StatusText();
    ASSERT_EQ(shown, State().Status());

    // The window system keeps the pointer for the pressed button on its own.
    PressPointer();
    EXPECT_EQ(GetCapture(), nullptr);
    MovePointer(outside);
    ReleasePointer();
    EXPECT_EQ(korva.StatusText(), shown);
    EXPECT_EQ(korva.Doc()->m_shapes.GetCount(), 0u);
}

TEST_F(Mouse, IdleModeIgnoresTheMouseWhateverToolWasOn) {
    struct Case {
        const char* name;
        std::vector<UINT> setup;
    };
    const Case cases[] = {{"rotating the cylinder", {ID_SHOW_CYLINDER, ID_ROTATE}},
                          {"adding points", {ID_ADD_POINT}},
                          {"dragging points", {ID_PLANE_PATCH, ID_SHOW_CONTROL_POINTS, ID_DRAG_CONTROL_POINTS}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (UINT id : c.setup) korva.Command(id);
        // Over a control point when the arrow is chosen, so that a press could start a drag.
        const QPoint at = ControlPointOnScreen(0, 0);
        korva.Move(at);
        korva.Command(ID_ARROW);
        const QPoint to = at + QPoint(40, 30);
        double net[4][4][3];
        std::memcpy(net, Patch().m_ctrl, sizeof net);
        const Matrix matrix = korva.Modelview();
        State().SetStatus("unchanged");
        SettlePaints();
        const int paints = Paints();

        korva.Press(at);
        EXPECT_EQ(GetCapture(), nullptr);
        korva.MoveAlong(at, to, 3);
        korva.Release(to);
        korva.Settle();
        EXPECT_EQ(korva.Modelview(), matrix);
        EXPECT_EQ(State().Status(), "unchanged");
        EXPECT_EQ(CursorId(), IDC_ARROW.value);
        EXPECT_EQ(korva.Doc()->m_shapes.GetCount(), 0u);
        EXPECT_FALSE(State().Dragging());
        EXPECT_EQ(std::memcmp(net, Patch().m_ctrl, sizeof net), 0);
        EXPECT_EQ(Paints(), paints);
    }
    EXPECT_TRUE(Patch().m_bPicked) << "the last press was on a picked control point";
}

// Outside the view the toolbar shows the arrow; coming back, the view shows it too until a
// handler sets a cursor, so the cross of a tool no longer on never promises a click.
TEST_F(Mouse, PointerBackFromTheToolbarShowsTheArrowUntilAHandlerSetsACursor) {
    struct Case {
        const char* name;
        std::vector<UINT> before;
        UINT chosen;  // pressed on the toolbar while the pointer is there
        int cursor;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {"add points, then the cylinder", {ID_ADD_POINT}, ID_SHOW_CYLINDER, IDC_ARROW.value, Qt::ArrowCursor},
        {"add points, then the surface", {ID_ADD_POINT}, ID_SHOW_SURFACE, IDC_ARROW.value, Qt::ArrowCursor},
        {"rotate, then the patch", {ID_SHOW_SURFACE, ID_ROTATE}, ID_PLANE_PATCH, IDC_ARROW.value, Qt::ArrowCursor},
        {"rotate, then the surface", {ID_SHOW_CYLINDER, ID_ROTATE}, ID_SHOW_SURFACE, IDC_ARROW.value, Qt::ArrowCursor},
        {"rotate still on", {ID_SHOW_SURFACE, ID_ROTATE}, ID_SHADE, IDC_CROSS.value, Qt::CrossCursor},
        {"adding points still", {ID_ADD_POINT}, ID_ADD_POINT, IDC_CROSS.value, Qt::CrossCursor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (UINT id : c.before) korva.Command(id);
        MovePointer(QPoint(100, 100));
        ASSERT_EQ(CursorId(), IDC_CROSS.value);

        MovePointerOnto(korva.ToolBar()->widgetForAction(korva.ToolBarAction(c.chosen)));
        korva.Command(c.chosen);
        MovePointer(QPoint(140, 120));
        EXPECT_EQ(CursorId(), c.cursor);
        EXPECT_EQ(korva.ViewWindow()->cursor().shape(), c.shape);
        korva.Command(ID_ARROW);
    }
}

// Without a current context the cursor has no place in the scene: nothing is picked, added
// or moved, and the status keeps what it showed.
TEST_F(Mouse, WithoutItsContextTheMouseFindsNothingAndChangesNothing) {
    const auto withoutContext = [](const std::function<void()>& gesture) {
        fw::testing::InjectFault(fw::testing::Fault::MakeCurrent, 5);
        gesture();
        fw::testing::ClearFaults();
    };

    korva.Command(ID_ADD_POINT);
    korva.Move(QPoint(40, 50));
    const std::string shown = State().Status();
    withoutContext([&] {
        korva.Move(QPoint(120, 90));
        korva.Click(QPoint(120, 90));
    });
    EXPECT_EQ(State().Status(), shown);
    EXPECT_EQ(korva.Doc()->m_shapes.GetCount(), 0u);

    StartDraggingPoints();
    double net[4][4][3];
    std::memcpy(net, Patch().m_ctrl, sizeof net);
    const QPoint at = ControlPointOnScreen(1, 1);
    const QPoint to = at + QPoint(30, 20);
    withoutContext([&] {
        korva.Move(at);
        EXPECT_EQ(CursorId(), IDC_CROSS.value) << "nothing is under the cursor";
        korva.Press(at);
        korva.MoveAlong(at, to, 3);
        korva.Release(to);
    });
    EXPECT_EQ(std::memcmp(net, Patch().m_ctrl, sizeof net), 0);
    EXPECT_EQ(State().Status(), shown);

    korva.Command(ID_SHOW_CYLINDER);
    korva.Command(ID_ROTATE);
    withoutContext([&] {
        korva.Press(QPoint(100, 100));
        korva.Release(QPoint(130, 60));
    });
    EXPECT_EQ(korva.Modelview(), kIdentity);
}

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
#include "framework/testing.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "scene/shape.h"
#include "support/korva_session.h"
#include "support/screen.h"
#include "support/view_geometry.h"
#include "view/korvaview.h"

namespace {

using Matrix = std::array<double, 16>;

// Rotation by angle degrees about a unit axis, in OpenGL's column-major order.
Matrix RotationMatrix(double angle, double x, double y, double z) {
    const double radians = angle * M_PI / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const double a[3] = {x, y, z};
    const double cross[3][3] = {{0, -z, y}, {z, 0, -x}, {-y, x, 0}};
    Matrix m{};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            m[col * 4 + row] = (row == col ? c : 0.0) + (1 - c) * a[row] * a[col] + s * cross[row][col];
    m[15] = 1.0;
    return m;
}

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
    CBezierPatch& Patch() const { return *korva.View()->m_pPatch; }

    void Choose(UINT id) const {
        korva.ToolBarAction(id)->trigger();
        korva.Idle();
    }

    // The patch with its net shown and the drag tool on; the net hidden afterwards when asked.
    void StartDraggingPoints(bool hideNet = false) const {
        Choose(ID_PLANE_PATCH);
        Choose(ID_SHOW_CONTROL_POINTS);
        Choose(ID_DRAG_CONTROL_POINTS);
        if (hideNet) Choose(ID_SHOW_CONTROL_POINTS);
        korva.Settle();
    }

    // Mouse positions are logical pixels; at scale 1 they are the view's own.
    void Move(QPoint p) const { QTest::mouseMove(korva.ViewWindow(), p); }
    void Press(QPoint p) const { QTest::mousePress(korva.ViewWindow(), Qt::LeftButton, {}, p); }
    void Release(QPoint p) const { QTest::mouseRelease(korva.ViewWindow(), Qt::LeftButton, {}, p); }

    // Moves in even steps from one position to another, the last step landing on it.
    void MoveAlong(QPoint from, QPoint to, int steps) const {
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * i / steps);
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
        EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::mouseButtons() & Qt::LeftButton; }, 2000));
        korva.Settle();
    }
    void ReleasePointer() const {
        ReleaseLeftButton();
        EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::mouseButtons() == Qt::NoButton; }, 2000));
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
    Choose(ID_SHOW_CYLINDER);
    Choose(ID_ROTATE);
    SettlePaints();
    const int paints = Paints();

    Press(QPoint(100, 100));
    EXPECT_EQ(GetCapture(), View());
    Move(QPoint(130, 60));
    korva.Idle();
    EXPECT_EQ(korva.StatusText(), "angle 12.000 vector (30.000,-40.000)");
    EXPECT_EQ(korva.Modelview(), (Matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})) << "moves only preview";
    EXPECT_EQ(fw::CursorIdOf(GetCursor()), IDC_CROSS.value);

    Release(QPoint(130, 60));
    korva.Settle();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(korva.StatusText(), "angle 12.000 vector (30.000,40.000)");
    const Matrix expected = RotationMatrix(12.0, -0.8, 0.6, 0.0);
    const Matrix actual = korva.Modelview();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << "element " << i;
    EXPECT_EQ(Paints(), paints + 1);

    // With no button down the preview goes on from the last press, and nothing turns.
    Move(QPoint(100, 70));
    EXPECT_EQ(View()->m_strStatus, "angle 7.200 vector (0.000,-30.000)");
    EXPECT_EQ(korva.Modelview(), actual);
}

TEST_F(Mouse, ReleaseOnThePressPixelRotatesAndRepaintsNothing) {
    Choose(ID_SHOW_SURFACE);
    Choose(ID_ROTATE);
    korva.Settle();
    const Matrix before = korva.Modelview();
    Move(QPoint(150, 150));
    View()->m_strStatus = "unchanged";
    SettlePaints();
    const int paints = Paints();

    Press(QPoint(150, 150));
    Release(QPoint(150, 150));
    korva.Settle();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(korva.Modelview(), before);
    EXPECT_EQ(View()->m_strStatus, "unchanged");
    EXPECT_EQ(Paints(), paints);
}

TEST_F(Mouse, ClicksAddPointsOnTheNearPlaneWhereTheyAreReleased) {
    Choose(ID_ADD_POINT);
    CObList& shapes = korva.Doc()->m_shapes;

    Move(QPoint(40, 50));
    EXPECT_EQ(CursorId(), IDC_CROSS.value);
    const std::string shown = View()->m_strStatus;
    const auto near = Expected(QPoint(40, 50), 1.0);
    EXPECT_EQ(shown, Format("X %0.3lf  Y %0.3lf  Z%0.3lf", near[0], near[1], near[2]));

    Press(QPoint(40, 50));
    EXPECT_EQ(shapes.GetCount(), 0u) << "a press alone adds nothing";
    MoveAlong(QPoint(40, 50), QPoint(200, 120), 4);
    Release(QPoint(200, 120));
    QTest::mouseClick(korva.ViewWindow(), Qt::LeftButton, {}, QPoint(300, 30));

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
    Choose(ID_ADD_POINT);
    Move(QPoint(123, 77));
    QTest::mouseClick(korva.ViewWindow(), Qt::LeftButton, {}, QPoint(123, 77));
    CObList& shapes = korva.Doc()->m_shapes;
    ASSERT_EQ(shapes.GetCount(), 1u);
    const auto* point = static_cast<CPoint3D*>(*shapes.begin());
    EXPECT_EQ(View()->m_strStatus, Format("X %0.3lf  Y %0.3lf  Z%0.3lf", point->m_x, point->m_y, point->m_z));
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

    Move(from);
    ASSERT_EQ(CursorId(), IDC_SIZEALL.value);
    SettlePaints();
    const int paints = Paints();
    Press(from);
    MoveAlong(from, to, 200);
    korva.Settle();
    EXPECT_EQ(Paints(), paints) << "no move repaints";
    EXPECT_EQ(Patch().m_ctrl[0][0][0], -0.3) << "the net changes only at the release";
    EXPECT_EQ(korva.StatusText().rfind("old:(-0.300,0.300,0.000) new:(", 0), 0u) << korva.StatusText();

    Release(to);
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
    Move(at);
    SettlePaints();
    const int paints = Paints();
    Press(at);
    MoveAlong(at, at + QPoint(40, 25), 5);
    MoveAlong(at + QPoint(40, 25), at, 5);
    Release(at);
    korva.Settle();
    EXPECT_EQ(std::memcmp(before, Patch().m_ctrl, sizeof before), 0);
    EXPECT_EQ(Paints(), paints);
    EXPECT_FALSE(View()->m_bDragging);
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
        Move(point + c.offset);
        EXPECT_EQ(CursorId(), c.cursor) << c.offset.x() << "," << c.offset.y();
        EXPECT_EQ(korva.ViewWindow()->cursor().shape(), c.shape);
    }

    // A press away from every point starts nothing.
    Move(point + QPoint(3, 0));
    Press(point + QPoint(3, 0));
    EXPECT_FALSE(View()->m_bDragging);
    EXPECT_EQ(GetCapture(), nullptr);
    Release(point + QPoint(3, 0));
}

TEST_F(Mouse, DragStartsFromThePickedPointNeverFromTheLastDrag) {
    StartDraggingPoints();
    const QPoint a = ControlPointOnScreen(0, 0);
    const QPoint b = ControlPointOnScreen(3, 3);
    const QPoint x = a - QPoint(40, 30);
    Move(a);
    Press(a);
    MoveAlong(a, x, 3);
    Release(x);

    // A release before any move leaves the second point where it is. The window system
    // moves the pointer to a release position first, so these two go to the view directly.
    Move(b);
    View()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(b));
    View()->SendMessage(WM_LBUTTONUP, 0, PointParam(b + QPoint(25, 0)));
    EXPECT_EQ(Patch().m_ctrl[3][3][0], 0.3);
    EXPECT_EQ(Patch().m_ctrl[3][3][1], -0.3);

    // Its first move lands where the last drag's last move was, and still counts. (The
    // window system drops a move to where it last saw the pointer: come from elsewhere.)
    Move(b + QPoint(8, 8));
    Move(b);
    Press(b);
    Move(x);
    EXPECT_EQ(View()->m_strStatus.rfind("old:(0.300,-0.300,0.000) new:(", 0), 0u) << View()->m_strStatus;
    Release(x);
    ExpectNear(Patch().m_ctrl[3][3], Expected(x, 0.0));
}

TEST_F(Mouse, CursorWithNoPositionInTheSceneChangesNothing) {
    // Hundreds of halvings leave a matrix that no window position unprojects through.
    auto shrinkToNothing = [this] {
        for (int i = 0; i < 200; ++i) View()->SendMessage(WM_COMMAND, ID_SHRINK);
    };

    Choose(ID_ADD_POINT);
    Move(QPoint(50, 50));
    const std::string shown = View()->m_strStatus;
    shrinkToNothing();
    Move(QPoint(60, 70));
    QTest::mouseClick(korva.ViewWindow(), Qt::LeftButton, {}, QPoint(60, 70));
    EXPECT_EQ(View()->m_strStatus, shown);
    EXPECT_EQ(korva.Doc()->m_shapes.GetCount(), 0u);

    StartDraggingPoints();
    const QPoint at = ControlPointOnScreen(3, 0);
    Move(at);
    Press(at);
    ASSERT_TRUE(View()->m_bDragging);
    const std::string before = View()->m_strStatus;
    shrinkToNothing();
    MoveAlong(at, at + QPoint(30, 30), 3);
    Release(at + QPoint(30, 30));
    EXPECT_EQ(View()->m_strStatus, before);
    EXPECT_EQ(Patch().m_ctrl[3][0][0], 0.3);
    EXPECT_EQ(Patch().m_ctrl[3][0][1], 0.3);
    EXPECT_EQ(Patch().m_ctrl[3][0][2], 0.0);
}

TEST_F(Mouse, CaptureKeepsTheGestureComingWhileThePointerIsOutside) {
    Choose(ID_SHOW_CYLINDER);
    Choose(ID_ROTATE);
    MovePointer(QPoint(100, 100));

    PressPointer();
    EXPECT_EQ(GetCapture(), View());  // the release below must come whatever happens
    MovePointer(QPoint(100, -20));  // above the view's top edge
    EXPECT_EQ(View()->m_strStatus, "angle 28.800 vector (0.000,-120.000)");
    ReleasePointer();
    EXPECT_EQ(GetCapture(), nullptr);

    // Without the capture, moves outside go to whatever lies under the pointer.
    MovePointer(QPoint(100, -10));
    EXPECT_EQ(View()->m_strStatus, "angle 28.800 vector (0.000,120.000)");
}

TEST_F(Mouse, WithoutTheCaptureAGestureThatLeavesTheViewIsNotHeardOutside) {
    Choose(ID_ADD_POINT);
    QWindow* window = korva.ViewWindow();
    const QPoint inside(window->width() / 2, window->height() / 2);
    const QPoint outside(inside.x(), -20);  // above the view's top edge
    MovePointer(inside);
    korva.Idle();
    const std::string shown = korva.StatusText();
    ASSERT_EQ(shown, View()->m_strStatus);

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
        for (UINT id : c.setup) Choose(id);
        // Over a control point when the arrow is chosen, so that a press could start a drag.
        const QPoint at = ControlPointOnScreen(0, 0);
        Move(at);
        Choose(ID_ARROW);
        const QPoint to = at + QPoint(40, 30);
        double net[4][4][3];
        std::memcpy(net, Patch().m_ctrl, sizeof net);
        const Matrix matrix = korva.Modelview();
        View()->m_strStatus = "unchanged";
        SettlePaints();
        const int paints = Paints();

        Press(at);
        EXPECT_EQ(GetCapture(), nullptr);
        MoveAlong(at, to, 3);
        Release(to);
        korva.Settle();
        EXPECT_EQ(korva.Modelview(), matrix);
        EXPECT_EQ(View()->m_strStatus, "unchanged");
        EXPECT_EQ(CursorId(), IDC_ARROW.value);
        EXPECT_EQ(korva.Doc()->m_shapes.GetCount(), 0u);
        EXPECT_FALSE(View()->m_bDragging);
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
        for (UINT id : c.before) Choose(id);
        MovePointer(QPoint(100, 100));
        ASSERT_EQ(CursorId(), IDC_CROSS.value);

        MovePointerOnto(korva.ToolBar()->widgetForAction(korva.ToolBarAction(c.chosen)));
        Choose(c.chosen);
        MovePointer(QPoint(140, 120));
        EXPECT_EQ(CursorId(), c.cursor);
        EXPECT_EQ(korva.ViewWindow()->cursor().shape(), c.shape);
        Choose(ID_ARROW);
    }
}

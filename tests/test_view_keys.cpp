// Every gesture of the view from the keyboard: turning the scene, the cursor that adds
// points, walking over the control net and carrying a point, the marks that show what the
// keyboard holds, and what a reader is told.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "app/korvadoc.h"
#include "framework/testing/testing.h"
#include "harness/korva_session.h"
#include "harness/view_geometry.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "scene/shape.h"
#include "support/trace_capture.h"
#include "view/korvaview.h"

namespace {

Matrix Product(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            for (int k = 0; k < 4; ++k) m[col * 4 + row] += a[k * 4 + row] * b[col * 4 + k];
    return m;
}

using Position = std::array<double, 3>;
Position PositionOf(const CPoint3D& point) { return {point.m_x, point.m_y, point.m_z}; }
Position PositionOf(const double* point) { return {point[0], point[1], point[2]}; }
using NetPlace = std::array<int, 2>;

void ExpectNear(const Matrix& actual, const Matrix& expected) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << "element " << i;
}

class ViewKeys : public ::testing::Test {
protected:
    QWidget* ViewWidget() const { return korva.Window()->centralWidget(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(ViewWidget(), key, modifiers);
    }
    // A key, then the idle pass that follows every input.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        Key(key, modifiers);
        korva.Idle();
    }
    std::string Description() const {
        return QAccessible::queryAccessibleInterface(ViewWidget())->text(QAccessible::Description).toStdString();
    }
    CBezierPatch& Patch() const { return *korva.State().Patch(); }
    NetPlace Picked() const { return {Patch().m_nPickRow, Patch().m_nPickCol}; }
    void StartDraggingPoints() const {
        for (UINT id : {ID_PLANE_PATCH, ID_SHOW_CONTROL_POINTS, ID_DRAG_CONTROL_POINTS}) korva.Command(id);
        korva.Settle();
    }
    // Pixels of the view's picture in the marks' colour, which the scenes never use.
    int MarkedPixels() const {
        const QImage picture = korva.Grab();
        const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
        int marked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                marked += NearColor(picture.pixel(x, y), highlight.red(), highlight.green(), highlight.blue(), 8);
        return marked;
    }

    KorvaSession korva;
};

}  // namespace

// Each press is one turn exactly as a drag's release gives it: 15 degrees, or 1 with Shift,
// about the screen's vertical axis for Left and Right and its horizontal axis for Up and Down.
TEST_F(ViewKeys, TheArrowsTurnTheSceneAsADragsReleaseDoes) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Matrix turn;
        const char* status;
    };
    const Case cases[] = {
        {Qt::Key_Right, Qt::NoModifier, RotationMatrix(15.0, 0, 1, 0), "angle 15.000 vector (62.500,0.000)"},
        {Qt::Key_Left, Qt::NoModifier, RotationMatrix(15.0, 0, -1, 0), "angle 15.000 vector (-62.500,0.000)"},
        {Qt::Key_Up, Qt::NoModifier, RotationMatrix(15.0, -1, 0, 0), "angle 15.000 vector (0.000,62.500)"},
        {Qt::Key_Down, Qt::ShiftModifier, RotationMatrix(1.0, 1, 0, 0), "angle 1.000 vector (0.000,-4.167)"},
    };
    korva.Command(ID_SHOW_SURFACE);
    korva.Command(ID_ROTATE);
    korva.Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const Matrix before = korva.Modelview();
        TraceCapture trace;
        Key(c.key, c.modifiers);
        EXPECT_EQ(trace.Count("OnDraw\r\n"), 1) << "one repaint asked for";
        korva.Idle();
        ExpectNear(korva.Modelview(), Product(before, c.turn));
        EXPECT_EQ(korva.StatusText(), c.status);
    }
    // The turns are the mode's orientation, which Restore takes back as it takes a drag's.
    korva.Command(ID_RESTORE);
    ExpectNear(korva.Modelview(), ToMatrix(korva.State().Surface()->m_homeMatrix));
}

TEST_F(ViewKeys, TabAndShiftTabLeaveTheViewWhateverItsKeysDo) {
    korva.Command(ID_SHOW_CYLINDER);
    korva.Command(ID_ROTATE);
    ViewWidget()->setFocus();
    Press(Qt::Key_Left);
    Press(Qt::Key_Tab);
    EXPECT_NE(korva.Window()->focusWidget(), ViewWidget()) << "Tab goes on to the toolbar";
    ViewWidget()->setFocus();
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(korva.Window()->focusWidget(), ViewWidget());
}

// The keyboard cursor starts at the view's centre; its status text and the point Enter or
// Space adds are the ones the pointer and a click give at the same pixel.
TEST_F(ViewKeys, TheKeyboardCursorAddsPointsWhereAClickWould) {
    korva.Command(ID_ADD_POINT);
    korva.Settle();
    const auto viewport = korva.Viewport();
    const QPoint centre(viewport[2] / 2, viewport[3] / 2);

    Press(Qt::Key_Return);
    ASSERT_EQ(korva.Doc()->m_shapes.GetCount(), 1u);
    korva.Move(centre);
    korva.Idle();
    const std::string atCentre = korva.StatusText();
    korva.Click(centre);
    ASSERT_EQ(korva.Doc()->m_shapes.GetCount(), 2u);
    std::vector<Position> added;
    for (CObject* shape : korva.Doc()->m_shapes) added.push_back(PositionOf(*static_cast<CPoint3D*>(shape)));
    EXPECT_EQ(added[0], added[1]) << "Enter adds the point a click at the centre adds";

    // From the centre: two steps right, one fine step down.
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    const std::string byKeys = korva.StatusText();
    EXPECT_NE(byKeys, atCentre);
    korva.Move(centre + QPoint(20, 1));
    korva.Idle();
    EXPECT_EQ(korva.StatusText(), byKeys) << "the pointer at the same pixel shows the same";
    Press(Qt::Key_Space);
    EXPECT_EQ(korva.Doc()->m_shapes.GetCount(), 3u);
    EXPECT_NE(Description().find("Keyboard cursor at X "), std::string::npos) << Description();
}

// The marks are drawn while the keys drive the view, over the scene and in the palette's
// highlight, and leave the context as they found it; a move of the mouse takes them away.
TEST_F(ViewKeys, TheMarksShowWhileTheKeysDriveAndLeaveTheContextAlone) {
    korva.Command(ID_ADD_POINT);
    korva.Settle();
    EXPECT_EQ(MarkedPixels(), 0);
    const auto state = [&] {
        std::array<GLint, 6> s{};
        korva.WithContext([&] {
            glGetIntegerv(GL_MATRIX_MODE, &s[0]);
            s[1] = glIsEnabled(GL_LIGHTING);
            s[2] = glIsEnabled(GL_DEPTH_TEST);
            glGetIntegerv(GL_LINE_WIDTH, &s[3]);
            GLfloat colour[4];
            glGetFloatv(GL_CURRENT_COLOR, colour);
            s[4] = static_cast<GLint>(colour[0] * 255);
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s[5]);
        });
        return s;
    };
    korva.Grab();
    const auto unmarked = state();
    Press(Qt::Key_Left);
    EXPECT_GT(MarkedPixels(), 20);
    EXPECT_EQ(state(), unmarked);

    korva.Move(QPoint(5, 5));
    korva.Settle();
    EXPECT_EQ(MarkedPixels(), 0);
}

// The arrows walk a selection over the net, Enter picks the point up, the arrows carry it at
// its own depth with the drag's text, and Enter puts it down; Escape puts it back.
TEST_F(ViewKeys, AControlPointIsSelectedCarriedAndPutDownOrBack) {
    StartDraggingPoints();
    Press(Qt::Key_Down);
    EXPECT_TRUE(Patch().m_bPicked) << "the first arrow selects the point last picked";
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    ASSERT_EQ(Picked(), (NetPlace{1, 1}));
    EXPECT_NE(Description().find("Control point row 2, column 2 selected, at (-0.100, 0.100, 0.000)."),
              std::string::npos)
        << Description();

    const Position start = PositionOf(Patch().m_ctrl[1][1]);
    const QPointF shown = ClientPositionOf(korva, Patch().m_ctrl[1][1]);
    Press(Qt::Key_Return);
    EXPECT_TRUE(korva.State().Dragging());
    for (int i = 0; i < 3; ++i) Press(Qt::Key_Right);
    Press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(korva.StatusText().rfind("old:(-0.100,0.100,0.000) new:(", 0), 0u) << korva.StatusText();
    EXPECT_EQ(Patch().m_ctrl[1][1][0], start[0]) << "nothing is written while carried";

    Press(Qt::Key_Escape);
    EXPECT_FALSE(korva.State().Dragging());
    EXPECT_EQ(PositionOf(Patch().m_ctrl[1][1]), start);

    Press(Qt::Key_Space);
    for (int i = 0; i < 3; ++i) Press(Qt::Key_Right);
    Press(Qt::Key_Up, Qt::ShiftModifier);
    TraceCapture trace;
    Press(Qt::Key_Return);
    EXPECT_EQ(trace.Count("OnDraw\r\n"), 1);
    EXPECT_FALSE(korva.State().Dragging());
    const QPointF moved = ClientPositionOf(korva, Patch().m_ctrl[1][1]);
    EXPECT_NEAR(moved.x() - shown.x(), 30.0, 0.01);
    EXPECT_NEAR(moved.y() - shown.y(), -1.0, 0.01);
    EXPECT_NEAR(Patch().m_ctrl[1][1][2], start[2], 1e-9) << "at its own depth";
}

TEST_F(ViewKeys, AHoverSelectsThePointTheArrowsWalkOnFrom) {
    StartDraggingPoints();
    korva.Move(ClientPositionOf(korva, Patch().m_ctrl[2][3]).toPoint());
    ASSERT_TRUE(Patch().m_bPicked);
    Press(Qt::Key_Left);
    EXPECT_EQ(Picked(), (NetPlace{1, 3}));
    Press(Qt::Key_Down);
    EXPECT_EQ(Patch().m_nPickCol, 3) << "the net's edge stops the walk";
}

// A reader hears what each key, Enlarge, Shrink and Restore did, once, in a short phrase with
// what changed first; the status pane keeps its texts, and the mouse's changes are not spoken.
TEST_F(ViewKeys, AReaderHearsWhatEachKeyDidOnce) {
    const auto told = [] { return fw::testing::ToldReader(); };
    korva.Command(ID_SHOW_CYLINDER);
    korva.Command(ID_ROTATE);
    korva.Settle();
    Press(Qt::Key_Right);
    EXPECT_EQ(told(), std::vector<std::string>{"turned 15 degrees right"});
    EXPECT_EQ(korva.StatusText(), "angle 15.000 vector (62.500,0.000)");
    korva.Press(QPoint(50, 50));
    korva.Move(QPoint(80, 90));
    korva.Release(QPoint(80, 90));
    korva.Settle();
    Press(Qt::Key_Escape);
    EXPECT_EQ(told().size(), 1u) << "neither a drag nor a key that does nothing is spoken";

    for (UINT id : {ID_ENLARGE, ID_SHRINK, ID_RESTORE}) {
        korva.Command(id);
        korva.Idle();
    }
    korva.Command(ID_ADD_POINT);
    korva.Settle();
    Press(Qt::Key_Left);
    Press(Qt::Key_Return);
    korva.Command(ID_RESTORE);
    korva.Idle();

    StartDraggingPoints();
    for (Qt::Key key :
         {Qt::Key_Down, Qt::Key_Right, Qt::Key_Space, Qt::Key_Right, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
        Press(key);
    const std::vector<std::string>& all = fw::testing::ToldReader();
    const std::vector<std::string> heard(all.begin() + 1, all.end());
    ASSERT_EQ(heard.size(), 13u) << ::testing::PrintToString(heard);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3),
              (std::vector<std::string>{"enlarged", "shrunk", "orientation and size restored"}));
    const std::string cross = heard[3];
    EXPECT_EQ(cross.find("-0."), 0u) << "the cross moved left of the centre: " << cross;
    EXPECT_EQ(heard[4], "point 1 at " + cross);
    EXPECT_EQ(heard[5], "1 point deleted");
    EXPECT_EQ(heard[6], "row 1, column 1: -0.300, 0.300, 0") << "the first arrow selects the first point";
    EXPECT_EQ(heard[7], "row 2, column 1: -0.100, 0.300, 0");
    EXPECT_EQ(heard[8], "picked up");
    EXPECT_EQ(heard[10], "put down at " + heard[9]) << "a carry step says the new position alone";
    EXPECT_EQ(heard[11], "picked up");
    EXPECT_EQ(heard[12], "put back");
    EXPECT_EQ(korva.StatusText().rfind("old:(", 0), 0u) << "the pane keeps the drag's text";
}

// While the view has the keyboard, the message pane names the keys of its mode and tool as a
// button's prompt shows under the pointer, and its description names them too; elsewhere,
// and where the view has no keys, the pane reads Ready.
TEST_F(ViewKeys, TheMessagePaneAndTheDescriptionNameTheViewsKeys) {
    korva.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(korva.Window()));
    ViewWidget()->setFocus();
    korva.Idle();
    EXPECT_EQ(korva.MessageText(), "Ready") << "no keys with nothing shown";
    korva.Command(ID_SHOW_SURFACE);
    korva.Command(ID_ROTATE);
    korva.Idle();
    const std::string turns = "Arrow keys turn the scene 15 degrees, 1 degree with Shift";
    EXPECT_EQ(korva.MessageText(), turns);
    EXPECT_NE(Description().find(turns + "."), std::string::npos) << Description();

    StartDraggingPoints();
    korva.Idle();
    EXPECT_EQ(korva.MessageText(), "Arrow keys choose a control point, Enter picks it up");
    Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    const std::string carries = "Arrow keys carry it, Enter puts it down, Escape puts it back";
    EXPECT_EQ(korva.MessageText(), carries);
    EXPECT_NE(Description().find(carries + "."), std::string::npos) << Description();

    const auto typed = [this](Qt::Key key) {
        QTest::keyClick(korva.Window()->focusWidget(), key);
        korva.Idle();
    };
    typed(Qt::Key_Tab);
    EXPECT_EQ(korva.MessageText(), "Display program information, version number and copyright")
        << "the toolbar's button prompts instead";
    typed(Qt::Key_Escape);
    EXPECT_EQ(korva.MessageText(), carries) << "back in the view";

    // The keyboard goes to another window and comes back, with no input to the frame.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(korva.MessageText(), "Ready");
    korva.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(korva.Window()));
    EXPECT_EQ(korva.MessageText(), carries);
}

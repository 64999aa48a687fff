// The view commands through the real toolbar: modes, tools, toggles, orientation.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QTest>
#include <vector>

#include "app/korvadoc.h"
#include "app/mainfrm.h"
#include "framework/input.h"
#include "framework/testing/probes.h"
#include "framework/testing/testing.h"
#include "harness/korva_session.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "scene/shape.h"
#include "support/button_states.h"
#include "support/trace_capture.h"
#include "support/view_names.h"
#include "view/korvaview.h"

namespace {

// One letter for each button, in the order of the header line above each table: E enabled, C
// enabled and checked, d disabled, x disabled but still checked. The idle pass comes first because
// it brings the buttons up to date with the last command. A button that cannot be checked counts
// as unchecked.
std::string ButtonStates(const KorvaSession& korva) {
    korva.Idle();
    return SpellButtonStates([&korva](UINT id) {
        QAction* action = korva.ToolBarAction(id);
        return CommandState{action->isEnabled(), action->isCheckable() && action->isChecked()};
    });
}

// Compares element by element, with a little room for the rounding that rotating and scaling leave
// in doubles.
void ExpectNear(const Matrix& actual, const Matrix& expected, double tolerance = 1e-12) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

// What the user's drag would do: one rotation of the current matrix.
void Rotate(const KorvaSession& korva, double angle) {
    // The axis 0.6, 0.8, 0 has length 1 (0.36 + 0.64 = 1). The turn goes straight into the
    // context's matrix, with no command told of it, so the view can learn of it only by reading
    // the matrix back.
    korva.WithContext([&] {
        glMatrixMode(GL_MODELVIEW);
        glRotated(angle, 0.6, 0.8, 0.0);
    });
}

struct UpdateCase {
    const char* name;
    std::vector<UINT> commands;  // from where the row before left the view
    const char* states;
};

}  // namespace

// Every row of the rules' table is tried without a display; these go through the idle pass
// to the real buttons, one row for each rule.
TEST(Commands, ButtonStatesFollowModeToolAndFlags) {
    //                      arrow add cyl surf patch rotate enlarge shrink shade texture net drag restore
    const UpdateCase cases[] = {
        {"shaded surface rotating", {ID_SHOW_SURFACE, ID_ROTATE, ID_SHADE}, "EEECECEECdddE"},
        {"shaded textured patch", {ID_PLANE_PATCH, ID_SHADE, ID_TEXTURE}, "EEEECEEECCEdE"},
        {"patch dragging points",
         {ID_TEXTURE, ID_SHADE, ID_SHOW_CONTROL_POINTS, ID_DRAG_CONTROL_POINTS},
         "EEEECEddddCCE"},
    };
    // One session for all rows, since each row goes on from the one before: the second row leaves
    // the patch shaded and textured, so the third row's texture and shade commands turn both off
    // again.
    KorvaSession korva;
    for (const UpdateCase& c : cases) {
        for (UINT id : c.commands) korva.Command(id);
        EXPECT_EQ(ButtonStates(korva), c.states) << c.name;
    }
}

TEST(Commands, RotateAndTheDragToolTakeTurnsAndTheDragToolDisablesScaling) {
    struct Step {
        UINT id;
        const char* states;
        const char* note;
    };
    //                        arrow add cyl surf patch rotate enlarge shrink shade texture net drag restore
    const Step steps[] = {
        {ID_PLANE_PATCH, "EEEECEEEEdEdE", "no net, no drag tool"},
        {ID_SHOW_CONTROL_POINTS, "EEEECEEEEdCEE", "the net lets the drag tool on"},
        {ID_DRAG_CONTROL_POINTS, "EEEECEddddCCE", "dragging points disables scaling"},
        {ID_ROTATE, "EEEECCEEEdCEE", "rotate takes over from dragging"},
        {ID_DRAG_CONTROL_POINTS, "EEEECEddddCCE", "dragging takes over from rotate"},
        {ID_DRAG_CONTROL_POINTS, "EEEECEEEEdCEE", "the toggle turns the drag tool off"},
        {ID_ROTATE, "EEEECCEEEdCEE", "rotate from no tool"},
        {ID_ARROW, "CEEEExddddxdE", "the rotate check stays on the disabled button"},
    };
    // Each step builds on the last. Step 3 gives EEEECEddddCCE: places 7 and 8, enlarge and
    // shrink, are d, and drag at place 12 is C. Rotate in step 4 gives EEEECCEEEdCEE, with 7 and 8
    // back to E and drag no longer pressed.
    KorvaSession korva;
    for (const Step& step : steps) {
        korva.Command(step.id);
        EXPECT_EQ(ButtonStates(korva), step.states) << "after " << step.id << ": " << step.note;
    }
}

TEST(Commands, AddingPointsDrawsThemOnePixelWideWhateverTheLastSceneSet) {
    KorvaSession korva;
    auto pointSize = [&korva] {
        GLfloat size = 0;
        korva.WithContext([&size] { glGetFloatv(GL_POINT_SIZE, &size); });
        return size;
    };
    korva.Command(ID_SHOW_CYLINDER);
    // Draws the cylinder's scene, so that its size of 8 is in the context before points are added;
    // without it the 1.0 below would prove nothing.
    korva.Grab();
    ASSERT_EQ(pointSize(), 8.0f) << "the cylinder's scene sets large points";
    korva.Command(ID_ADD_POINT);
    EXPECT_EQ(pointSize(), 1.0f);
}

TEST(Commands, ExactlyOneModeButtonIsPressed) {
    KorvaSession korva;
    for (UINT id : {ID_SHOW_SURFACE, ID_ADD_POINT, ID_PLANE_PATCH, ID_SHOW_CYLINDER, ID_ARROW, ID_SHOW_SURFACE}) {
        korva.Command(id);
        // Counted over all five mode buttons, so a mode left pressed beside the new one gives 2.
        int pressed = 0;
        for (UINT mode : {ID_ARROW, ID_ADD_POINT, ID_SHOW_CYLINDER, ID_SHOW_SURFACE, ID_PLANE_PATCH})
            pressed += korva.ToolBarAction(mode)->isChecked();
        EXPECT_EQ(pressed, 1) << "after command " << id;
        EXPECT_TRUE(korva.ToolBarAction(id)->isChecked());
    }
}

TEST(Commands, StatusPaneShowsTheTextOnlyWhileAGestureCanWriteIt) {
    struct PaneCase {
        UINT id;
        bool shown;
    };
    // The rules' table has every row; here the pane itself shows and hides the text.
    const PaneCase cases[] = {{ID_SHOW_CYLINDER, false}, {ID_ROTATE, true}, {ID_SHOW_SURFACE, false}};
    KorvaSession korva;
    // The rotate row compares the pane with whatever text the view holds at that moment, not with
    // this literal; the other two rows need the pane empty.
    korva.State().SetStatus("X 0.100  Y 0.200  Z-1.000");
    for (const PaneCase& c : cases) {
        korva.Command(c.id);
        EXPECT_EQ(korva.StatusText(), c.shown ? korva.State().Status() : "") << "after " << c.id;
    }
}

TEST(Commands, SavingIsNeverEnabled) {
    KorvaSession korva;
    TraceCapture trace;
    korva.Command(ID_FILE_SAVE);
    korva.Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(trace.Count("Warning: not executing disabled command 57603\n"), 1);
    EXPECT_EQ(trace.Count("Warning: not executing disabled command 57604\n"), 1);
}

TEST(Commands, ArrowDropsWhatWasDoneSinceTheSurfaceWasEntered) {
    KorvaSession korva;
    korva.Command(ID_SHOW_SURFACE);
    const Matrix start = ToMatrix(korva.State().Surface()->m_homeMatrix);
    ExpectNear(korva.Modelview(), start);
    Rotate(korva, 30);
    korva.Command(ID_ENLARGE);
    korva.Command(ID_ARROW);
    korva.Command(ID_SHOW_SURFACE);
    ExpectNear(korva.Modelview(), start);
}

TEST(Commands, EachSurfaceModeKeepsItsOwnOrientation) {
    KorvaSession korva;
    korva.Command(ID_SHOW_SURFACE);
    Rotate(korva, 40);
    // Read before leaving, as the context holds one current modelview matrix and the next mode
    // loads its own into it. The patch and the surface get theirs back on return; the cylinder and
    // the points start at identity.
    const Matrix rotatedSurface = korva.Modelview();
    korva.Command(ID_PLANE_PATCH);
    ExpectNear(korva.Modelview(), kIdentity);
    korva.Command(ID_SHRINK);
    const Matrix shrunkPatch = korva.Modelview();
    korva.Command(ID_SHOW_CYLINDER);
    ExpectNear(korva.Modelview(), kIdentity);
    korva.Command(ID_SHOW_SURFACE);
    ExpectNear(korva.Modelview(), rotatedSurface);
    korva.Command(ID_ADD_POINT);
    ExpectNear(korva.Modelview(), kIdentity);
    korva.Command(ID_PLANE_PATCH);
    ExpectNear(korva.Modelview(), shrunkPatch);
}

TEST(Commands, RestoreUndoesScaleWithRotation) {
    KorvaSession korva;
    korva.Command(ID_SHOW_SURFACE);
    korva.Command(ID_ENLARGE);
    Rotate(korva, 25);
    korva.Command(ID_RESTORE);
    const Matrix home = ToMatrix(korva.State().Surface()->m_homeMatrix);
    ExpectNear(korva.Modelview(), home);
    // The saved matrix goes home too; if it kept an older orientation, coming back to the surface
    // could bring that up again.
    ExpectNear(ToMatrix(korva.State().Surface()->m_savedMatrix), home);

    korva.Command(ID_SHOW_CYLINDER);
    Rotate(korva, 25);
    korva.Command(ID_RESTORE);
    ExpectNear(korva.Modelview(), kIdentity);
}

TEST(Commands, EnlargeTwiceShrinkTwiceGivesTheStartBack) {
    KorvaSession korva;
    korva.Command(ID_SHOW_SURFACE);
    const Matrix start = korva.Modelview();
    korva.Command(ID_ENLARGE);
    korva.Command(ID_ENLARGE);
    // Each enlarge doubles the scale, so two give 2 * 2 = 4 on the first element; two shrinks
    // halve it twice, back to where it began.
    EXPECT_NEAR(korva.Modelview()[0], start[0] * 4, 1e-12);
    korva.Command(ID_SHRINK);
    korva.Command(ID_SHRINK);
    ExpectNear(korva.Modelview(), start);
}

TEST(Commands, ReenteringTheSurfaceChangesNothingReenteringTheCylinderResetsIt) {
    KorvaSession korva;
    korva.Command(ID_SHOW_SURFACE);
    korva.Command(ID_ROTATE);
    korva.Command(ID_SHADE);
    korva.Command(ID_ENLARGE);
    const Matrix enlarged = korva.Modelview();
    const int requestsBefore = fw::testing::RepaintRequestCount();
    korva.Command(ID_SHOW_SURFACE);
    EXPECT_EQ(fw::testing::RepaintRequestCount(), requestsBefore) << "no repaint asked";
    EXPECT_EQ(korva.State().Tool(), ToolRotate);
    EXPECT_TRUE(korva.State().Shade());
    ExpectNear(korva.Modelview(), enlarged);

    korva.Command(ID_SHOW_CYLINDER);
    EXPECT_TRUE(korva.State().Shade()) << "the cylinder keeps the shade flag";
    korva.Command(ID_ROTATE);
    korva.Command(ID_ENLARGE);
    // Unlike the surface, a second cylinder command starts over: the enlargement and the rotate
    // tool both go.
    korva.Command(ID_SHOW_CYLINDER);
    ExpectNear(korva.Modelview(), kIdentity);
    EXPECT_EQ(korva.State().Tool(), ToolNone);

    korva.Command(ID_PLANE_PATCH);
    EXPECT_FALSE(korva.State().Shade()) << "entering a surface mode turns shading off";
}

TEST(Commands, RestoreEmptiesThePointsWithoutTouchingTheMatrixAndDoesNothingWhenIdle) {
    KorvaSession korva;
    korva.Command(ID_ADD_POINT);
    korva.Doc()->AddShape(new CPoint3D(0.1, 0.2, 0.3));
    korva.Doc()->AddShape(new CPoint3D(0.4, 0.5, 0.6));
    // Scaled in the context itself, so that the matrix is not identity and a restore that reset it
    // would show.
    korva.WithContext([] { glScaled(3, 3, 3); });
    const Matrix scaled = korva.Modelview();
    korva.Command(ID_RESTORE);
    EXPECT_TRUE(korva.Doc()->m_shapes.IsEmpty());
    ExpectNear(korva.Modelview(), scaled);

    korva.Doc()->AddShape(new CPoint3D(0.1, 0.2, 0.3));
    korva.Command(ID_ARROW);
    // Starts after the arrow command, so an empty trace speaks for restore alone: the button stays
    // enabled when idle, and the command runs without the warning a disabled one leaves.
    TraceCapture trace;
    korva.Command(ID_RESTORE);
    EXPECT_TRUE(trace.Lines().empty());
    EXPECT_EQ(korva.Doc()->m_shapes.GetCount(), 1u);
    ExpectNear(korva.Modelview(), scaled);
    korva.Command(ID_ADD_POINT);
    EXPECT_EQ(korva.Doc()->m_shapes.GetCount(), 1u) << "switching modes keeps the points";
}

TEST(Commands, ClassCursorStaysUntilACommandClearsIt) {
    KorvaSession korva;
    EXPECT_EQ(fw::CursorIdOf(fw::ClassCursor(korva.View()->GetSafeHwnd())), IDC_ARROW.value);
    // A cross is set first, so that the cursor after a move tells who set it: the arrow means that
    // the class cursor was applied, the cross that the window has none to apply.
    SetCursor(LoadCursor(nullptr, IDC_CROSS));
    korva.Move(QPoint(50, 50));
    EXPECT_EQ(fw::CursorIdOf(GetCursor()), IDC_ARROW.value) << "the class cursor comes back on a move";

    korva.Command(ID_ARROW);
    EXPECT_NE(fw::ClassCursor(korva.View()->GetSafeHwnd()), nullptr) << "the arrow command keeps it";
    korva.Command(ID_SHOW_CYLINDER);
    EXPECT_EQ(fw::ClassCursor(korva.View()->GetSafeHwnd()), nullptr);
    SetCursor(LoadCursor(nullptr, IDC_CROSS));
    korva.Move(QPoint(60, 60));
    EXPECT_EQ(fw::CursorIdOf(GetCursor()), IDC_CROSS.value);
    // With the class cursor cleared, the arrow command has to bring the arrow back itself; no move
    // follows to do it.
    korva.Command(ID_ARROW);
    EXPECT_EQ(fw::CursorIdOf(GetCursor()), IDC_ARROW.value);
}

TEST(Commands, AToggleRepaintsTheViewOnce) {
    KorvaSession korva;
    korva.Command(ID_PLANE_PATCH);
    // Lets the paints owed to the mode change finish, or they would count against the toggle. The
    // settle after the command gives a second paint time to show up.
    korva.Settle();
    const int before = fw::testing::PaintCount();
    korva.Command(ID_SHOW_CONTROL_POINTS);
    korva.Settle(100);
    EXPECT_EQ(fw::testing::PaintCount() - before, 1);
}

// When the context cannot be made current nothing can be read from it or loaded into it:
// the command saves no orientation, sets no saved matrix, and leaves the mode, so that the
// orientation in the context still belongs to the mode that shows it.
TEST(Commands, ACommandWithoutItsContextChangesNoOrientation) {
    struct Case {
        UINT mode, command;
    };
    const Case cases[] = {{ID_PLANE_PATCH, ID_SHOW_SURFACE}, {ID_SHOW_SURFACE, ID_PLANE_PATCH},
                          {ID_PLANE_PATCH, ID_ADD_POINT},    {ID_SHOW_SURFACE, ID_SHOW_CYLINDER},
                          {ID_PLANE_PATCH, ID_RESTORE},      {ID_SHOW_SURFACE, ID_RESTORE},
                          {ID_SHOW_SURFACE, ID_ENLARGE},     {ID_PLANE_PATCH, ID_SHRINK}};
    KorvaSession korva;
    const ViewState view = korva.State();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // By way of the cylinder, so that c.mode is entered afresh: the row before may have ended
        // in that mode, and entering the surface twice changes nothing.
        korva.Command(ID_SHOW_CYLINDER);
        korva.Command(c.mode);
        // The rotation is in the context and in no saved matrix yet, so a command that saved the
        // orientation would change one of the two matrices compared below.
        Rotate(korva, 30);
        const Matrix shown = korva.Modelview();
        const Matrix patch = ToMatrix(view.Patch()->m_savedMatrix);
        const Matrix surface = ToMatrix(view.Surface()->m_savedMatrix);
        const ViewMode mode = view.Mode();

        // The fault is there for the command alone. It is cleared before the checks, since reading
        // the modelview needs the context again.
        fw::testing::InjectFault(fw::testing::Fault::MakeCurrent, 5);
        korva.Command(c.command);
        fw::testing::ClearFaults();

        // Compared exactly, with no tolerance: nothing may have been written or multiplied at all.
        EXPECT_EQ(ToMatrix(view.Patch()->m_savedMatrix), patch);
        EXPECT_EQ(ToMatrix(view.Surface()->m_savedMatrix), surface);
        EXPECT_EQ(view.Mode(), mode);
        EXPECT_EQ(korva.Modelview(), shown);
    }
}

// The view's rules alone, with no window and no context: what each command shows in each
// mode, what entering a mode resets, what the left button does, the view's description,
// the drag angle and the limits of the scale.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "framework/input.h"
#include "resources/resource.h"
#include "support/button_states.h"
#include "support/view_names.h"
#include "view/viewdescription.h"
#include "view/viewkeys.h"
#include "view/viewrules.h"

namespace {

// ModeCommand's test pairs these modes by index with its own list of commands, so a mode added or
// moved here needs the same change there.
constexpr ViewMode kModes[] = {ModeIdle, ModeAddPoints, ModeCylinder, ModeSurface, ModePatch};

// SpellButtonStates asks through the callback and CommandStateOf answers, so the letters come from
// the rules themselves and no toolbar has to exist. The lambda holds settings by reference and
// must not be kept beyond this call.
std::string ButtonStates(const ViewSettings& settings) {
    return SpellButtonStates([&settings](UINT id) { return CommandStateOf(id, settings); });
}

}  // namespace

TEST(ViewRules, ButtonStatesFollowModeToolAndFlags) {
    struct Case {
        const char* name;
        ViewSettings settings;  // mode, tool, shade, control net, texture
        // Thirteen letters, one for each column of the heading below. The rows keep a choice apart
        // from its availability: in "arrow after rotate" the sixth letter is x where the fresh
        // view has d, because the rotate tool stays chosen while its button is disabled. Texture
        // does the same on the patch, C with shading and x without.
        const char* states;
    };
    //                                                                arrow add cyl surf patch rotate enlarge shrink shade texture net drag restore
    const Case cases[] = {
        {"fresh", {ModeIdle, ToolNone, false, false, false}, "CEEEEdddddddE"},
        {"arrow after rotate", {ModeIdle, ToolRotate, false, false, false}, "CEEEExddddddE"},
        {"points", {ModeAddPoints, ToolNone, false, false, false}, "ECEEEdddddddE"},
        {"cylinder", {ModeCylinder, ToolNone, false, false, false}, "EECEEEEEEdddE"},
        {"cylinder with drag tool", {ModeCylinder, ToolMovePoints, false, false, false}, "EECEEEEEEddxE"},
        {"shaded surface rotating", {ModeSurface, ToolRotate, true, false, false}, "EEECECEECdddE"},
        {"shaded textured patch", {ModePatch, ToolNone, true, false, true}, "EEEECEEECCEdE"},
        {"patch dragging points", {ModePatch, ToolMovePoints, false, true, false}, "EEEECEddddCCE"},
        {"patch dragging hidden points", {ModePatch, ToolMovePoints, false, false, false}, "EEEECEddddExE"},
        {"texture on without shading", {ModePatch, ToolNone, false, false, true}, "EEEECEEEExEdE"},
    };
    for (const Case& c : cases) EXPECT_EQ(ButtonStates(c.settings), c.states) << c.name;
}

TEST(ViewRules, SavingIsNeverEnabled) {
    // All three toggles are on in each mode, so neither a mode nor a toggle may bring the two save
    // commands to life.
    for (ViewMode mode : kModes)
        for (UINT id : {ID_FILE_SAVE, ID_FILE_SAVE_AS})
            EXPECT_FALSE(CommandStateOf(id, {mode, ToolNone, true, true, true}).bEnabled) << mode;
}

TEST(ViewRules, StatusPaneShowsTheTextOnlyWhileAGestureCanWriteIt) {
    struct Case {
        ViewMode mode;
        MouseTool tool;
        bool shown;
    };
    // The three toggles are off in each row, so mode and tool alone decide. The same tool can give
    // either answer: moving points shows the text in the patch but not in the surface.
    const Case cases[] = {{ModeAddPoints, ToolNone, true},      {ModeIdle, ToolRotate, true},
                          {ModeCylinder, ToolRotate, true},     {ModePatch, ToolMovePoints, true},
                          {ModeSurface, ToolMovePoints, false}, {ModeCylinder, ToolNone, false},
                          {ModeIdle, ToolNone, false}};
    for (const Case& c : cases)
        EXPECT_EQ(StatusShows({c.mode, c.tool, false, false, false}), c.shown) << c.mode << "," << c.tool;
}

TEST(ViewRules, EnteringAModeDropsTheToolAndUnshadesTheSurfaceAndThePatch) {
    // Starts with a tool chosen and each toggle on, so that a reset is visible as a change. Had
    // shade started false, a mode that clears it could not be told from one that keeps it.
    const ViewSettings shaded = {ModeIdle, ToolRotate, true, true, true};
    struct Case {
        ViewMode mode;
        bool shade;
    };
    for (const Case& c : {Case{ModeAddPoints, true}, Case{ModeCylinder, true}, Case{ModeSurface, false},
                          Case{ModePatch, false}}) {
        const ViewSettings entered = Entered(shaded, c.mode);
        EXPECT_EQ(entered.m_nMode, c.mode);
        EXPECT_EQ(entered.m_nTool, ToolNone) << c.mode;
        EXPECT_EQ(entered.m_bShade, c.shade) << c.mode;
        EXPECT_TRUE(entered.m_bShowControlPoints && entered.m_bTexture) << "the other toggles stay, " << c.mode;
    }
}

TEST(ViewRules, TheDialogsColourAndTextureModeApplyWhereTheyShow) {
    for (ViewMode mode : kModes) {
        // Comparing with the whole condition also checks the modes where the answer must be no: a
        // rule that began to apply to the cylinder, say, would fail here just as one that stopped
        // applying to the patch.
        EXPECT_EQ(ColourApplies(mode), mode == ModeSurface || mode == ModePatch) << mode;
        EXPECT_EQ(TexModeApplies(mode), mode == ModePatch) << mode;
    }
}

TEST(ViewRules, EachModeIsEnteredByItsOwnCommand) {
    const UINT commands[] = {ID_ARROW, ID_ADD_POINT, ID_SHOW_CYLINDER, ID_SHOW_SURFACE, ID_PLANE_PATCH};
    // The loop runs over kModes and indexes commands with the same i, so commands must have at
    // least as many entries, in the same order.
    for (std::size_t i = 0; i < std::size(kModes); ++i) EXPECT_EQ(ModeCommand(kModes[i]), commands[i]) << kModes[i];
}

// The first that applies: rotating before moving points, in the patch alone.
TEST(ViewRules, TheLeftButtonRotatesMovesAControlPointOrAddsAPoint) {
    struct Case {
        ViewMode mode;
        MouseTool tool;
        Gesture gesture;
    };
    // The mode is weighed before the tool. While adding points, a rotate tool that is still chosen
    // gives AddPoint, and in the idle mode it gives None. Moving points counts in the patch only,
    // so the cylinder with that tool also gives None.
    const Case cases[] = {
        {ModeIdle, ToolRotate, Gesture::None},
        {ModeAddPoints, ToolNone, Gesture::AddPoint},
        {ModeAddPoints, ToolRotate, Gesture::AddPoint},
        {ModeCylinder, ToolRotate, Gesture::Rotate},
        {ModeCylinder, ToolMovePoints, Gesture::None},
        {ModeSurface, ToolRotate, Gesture::Rotate},
        {ModeSurface, ToolNone, Gesture::None},
        {ModePatch, ToolRotate, Gesture::Rotate},
        {ModePatch, ToolMovePoints, Gesture::MoveControlPoint},
        {ModePatch, ToolNone, Gesture::None},
    };
    // Shade and texture stay off and the control net stays shown for each row, which leaves mode
    // and tool as the only things that vary.
    for (const Case& c : cases)
        EXPECT_EQ(GestureOf({c.mode, c.tool, false, true, false}), c.gesture) << c.mode << ", " << c.tool;
}

TEST(ViewRules, TheDescriptionSaysWhatIsShownAndWhatADragDoes) {
    struct Case {
        ViewSettings settings;  // mode, tool, shade, control net, texture
        std::size_t points;
        const char* text;
    };
    // The text follows what is drawn, not the raw flags. The cylinder reads as shaded with its
    // shade flag off, and a patch with texture on but shade off reads as wireframe. The count of
    // points appears in the points mode only, so the 3 in the first row leaves no trace, and 0
    // takes the plural.
    const Case cases[] = {
        {{ModeIdle, ToolRotate, true, true, true}, 3, "Nothing shown. Dragging rotates the scene."},
        {{ModeAddPoints, ToolNone, false, false, false}, 0, "Points, 0 points added. Clicking adds a point."},
        {{ModeAddPoints, ToolNone, false, false, false}, 1, "Points, 1 point added. Clicking adds a point."},
        {{ModeCylinder, ToolRotate, false, false, false},
         0,
         "Cylinder-like surface, shaded. Dragging rotates the scene."},
        {{ModeSurface, ToolNone, false, false, true}, 0, "Bezier surface, wireframe."},
        // The texture flag the patch left on does not reach the surface.
        {{ModeSurface, ToolNone, true, false, true}, 0, "Bezier surface, shaded."},
        {{ModePatch, ToolNone, false, false, true}, 0, "Bezier patch, wireframe, control net hidden."},
        {{ModePatch, ToolNone, true, false, false}, 0, "Bezier patch, shaded, control net hidden."},
        {{ModePatch, ToolMovePoints, true, true, true},
         0,
         "Bezier patch, textured, control net shown. Dragging moves control points."},
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeView(c.settings, c.points), c.text);
}

// A press turns as the drag whose release gives 15 degrees (1 with Shift), the way a drag
// in the arrow's direction turns: to the right about +y, upward (y up) about -x.
TEST(ViewKeys, AnArrowTurnsAsTheDragOfFifteenOrOneDegree) {
    struct Case {
        ArrowKey key;
        bool fine;
        DragVector drag;
    };
    // The lengths come from the drag rule of 12 degrees for 50 pixels: 62.5 * 12 / 50 = 15, and 50
    // / 12 * 12 / 50 = 1. Here y grows upward, so Up is positive, the opposite of the client
    // coordinates KeyStep uses.
    const Case cases[] = {{ArrowKey::Right, false, {62.5, 0.0}},
                          {ArrowKey::Left, false, {-62.5, 0.0}},
                          {ArrowKey::Up, false, {0.0, 62.5}},
                          {ArrowKey::Down, true, {0.0, -50.0 / 12.0}}};
    for (const Case& c : cases) {
        const DragVector drag = KeyTurnDrag(c.key, c.fine);
        EXPECT_DOUBLE_EQ(drag.dx, c.drag.dx);
        EXPECT_DOUBLE_EQ(drag.dy, c.drag.dy);
        // Feeds the drag back through the mouse's own length and angle functions, so a change to
        // the degrees per pixel that KeyTurnDrag does not follow fails here.
        EXPECT_DOUBLE_EQ(DragAngle(DragLength(drag.dx, drag.dy)), c.fine ? 1.0 : 15.0);
    }
}

// A step is whole logical pixels, which at a fractional scale end between device pixels:
// the spot keeps the fraction, so that steps add up to the same distance at every scale.
TEST(ViewKeys, ArrowsStepTenLogicalPixelsOrOneAndStopAtTheClientAreasEdge) {
    EXPECT_EQ(KeyStep(ArrowKey::Right, false), CPoint(10, 0));
    EXPECT_EQ(KeyStep(ArrowKey::Up, false), CPoint(0, -10)) << "client y grows downward";
    EXPECT_EQ(KeyStep(ArrowKey::Left, true), CPoint(-1, 0));
    EXPECT_EQ(KeyStep(ArrowKey::Down, true), CPoint(0, 1));
    struct Case {
        double scale;
        int presses;
        bool fine;
        double devicePixels;
    };
    // The distance is presses * step * scale: four fine presses at 1.25 make 4 * 1 * 1.25 = 5. The
    // longest run ends at 160, well inside the 400 pixel area, so the edge plays no part in these
    // rows.
    const Case cases[] = {{1.0, 3, false, 30.0},
                          {1.25, 1, false, 12.5},
                          {1.25, 4, true, 5.0},
                          {1.5, 3, true, 4.5},
                          {2.0, 3, false, 60.0}};
    for (const Case& c : cases) {
        ClientSpot spot = {100.0, 100.0};
        // Each result is the start of the next press, which is what lets fractions add up.
        // Rounding down to a whole pixel after each fine press at 1.25 would move 4 pixels in four
        // presses instead of 5.
        for (int n = 0; n < c.presses; ++n)
            spot = MovedWithin(spot, KeyStep(ArrowKey::Down, c.fine), c.scale, 400, 400);
        EXPECT_DOUBLE_EQ(spot.y - 100.0, c.devicePixels) << c.presses << " presses at scale " << c.scale;
        EXPECT_DOUBLE_EQ(spot.x, 100.0);
    }
    // Both axes overshoot: 95 + 10 * 2 = 115 is past the width of 100, and 5 - 10 * 2 = -15 is
    // above the top. The spot must stop on the last pixel inside, 99, not on the width itself.
    const ClientSpot atEdge = MovedWithin({95.0, 5.0}, CPoint(10, -10), 2.0, 100, 50);
    EXPECT_EQ(PixelOf(atEdge), CPoint(99, 0));
    // With a width and height of 0 there is no last pixel, and a plain limit of size - 1 would
    // give -1. The spot has to stay at 0.
    EXPECT_EQ(PixelOf(MovedWithin({0.0, 0.0}, CPoint(-1, 0), 1.0, 0, 0)), CPoint(0, 0)) << "no client area";
    // The fraction is dropped, not rounded: 0.99 is still pixel 0.
    EXPECT_EQ(PixelOf({62.5, 0.99}), CPoint(62, 0)) << "the pixel a pointer there reports";
    EXPECT_EQ(ArrowOf(VK_LEFT), ArrowKey::Left);
    EXPECT_EQ(ArrowOf(VK_RETURN), std::nullopt);
    EXPECT_TRUE(IsClickKey(VK_SPACE) && IsClickKey(VK_RETURN) && !IsClickKey(VK_ESCAPE));
}

TEST(ViewKeys, TheArrowsWalkTheNetAndStopAtItsEdge) {
    struct Case {
        NetIndex from;
        ArrowKey key;
        NetIndex to;
    };
    // The first number is the row and the second the column, so Right and Left change the row
    // while Down and Up change the column. Indices run from 0 to 3, and a step past either end
    // leaves the point where it is, without wrapping round.
    const Case cases[] = {{{0, 0}, ArrowKey::Right, {1, 0}}, {{0, 0}, ArrowKey::Down, {0, 1}},
                          {{0, 0}, ArrowKey::Left, {0, 0}},  {{0, 0}, ArrowKey::Up, {0, 0}},
                          {{3, 3}, ArrowKey::Right, {3, 3}}, {{3, 3}, ArrowKey::Down, {3, 3}},
                          {{2, 1}, ArrowKey::Up, {2, 0}}};
    for (const Case& c : cases) {
        const NetIndex to = WalkNet(c.from, c.key);
        EXPECT_EQ(to, c.to) << c.from.nRow << "," << c.from.nCol << " -> " << to.nRow << "," << to.nCol;
    }
}

// A highlight that already stands out is kept; a dark one is lightened just enough.
TEST(ViewKeys, TheMarksStandAtLeastThreeToOneAgainstTheBlackView) {
    struct Case {
        DWORD highlight;  // 0x00BBGGRR
        bool kept;
    };
    // Black is the hard case: multiplying its channels by any factor leaves them 0, so lightening
    // has to add something.
    const Case cases[] = {{0x00C68C30, true},   // Qt's own blue
                          {0x00E9AE3D, true},   // a dark desktop's cyan
                          {0x00800000, false},  // navy
                          {0x00000000, false},  // black
                          {0x00FFFFFF, true}};
    for (const Case& c : cases) {
        const MarkColour colour = MarksColour(c.highlight);
        EXPECT_GE(ContrastOnBlack(colour), 3.0) << std::hex << c.highlight;
        // Red is the low byte and blue the third, so 0x00C68C30 gives red 0x30 and blue 0xC6. The
        // comparison is exact, so a kept colour must come from the same division by 255.
        const bool kept = colour.r == static_cast<float>(c.highlight & 0xFF) / 255.0f &&
                          colour.b == static_cast<float>(c.highlight >> 16) / 255.0f;
        EXPECT_EQ(kept, c.kept) << std::hex << c.highlight;
        if (!c.kept) {
            // Together with the lower bound of 3 this holds a lightened colour between 3 and 4, so
            // turning a dark highlight plain white would fail.
            EXPECT_LT(ContrastOnBlack(colour), 4.0) << "lightened no further than needed, " << std::hex << c.highlight;
        }
    }
}

TEST(ViewRules, TheDescriptionNamesWhatTheKeyboardHolds) {
    // The same position serves all three texts, with a negative, a positive and a zero value to
    // show the sign and the three decimals.
    const double position[3] = {-0.1, 0.25, 0.0};
    EXPECT_EQ(DescribeKeyboardCursor(position), "Keyboard cursor at X -0.100, Y 0.250, Z 0.000.");
    EXPECT_EQ(DescribeControlPoint({1, 2}, position, false),
              "Control point row 2, column 3 selected, at (-0.100, 0.250, 0.000). F2 types its coordinates.");
    // The index is counted from 0 and spoken from 1, so {3, 0} is row 4, column 1. While the point
    // is carried the hint about F2 is left out.
    EXPECT_EQ(DescribeControlPoint({3, 0}, position, true),
              "Control point row 4, column 1 carried to (-0.100, 0.250, 0.000).");
}

TEST(ViewRules, ADragTurnsTwelveDegreesForEveryFiftyPixels) {
    // The length has no sign: 30 and -40 give the hypotenuse 50, so the direction of a drag must
    // be taken from dx and dy. The angle grows in proportion, 120 * 12 / 50 = 28.8.
    EXPECT_DOUBLE_EQ(DragLength(30.0, -40.0), 50.0);
    EXPECT_DOUBLE_EQ(DragAngle(50.0), 12.0);
    EXPECT_DOUBLE_EQ(DragAngle(DragLength(0.0, 120.0)), 28.8);
    EXPECT_DOUBLE_EQ(DragAngle(0.0), 0.0);
}

// A rotation may take any finite matrix; a scale may not push an element past the context's
// single precision at either end, though an element that was zero stays free to be zero.
TEST(ViewRules, TheMatrixKeepsOnlyChangesItsSinglePrecisionHolds) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double before, after;
        bool finite, digits;
    };
    // FLT_MIN is the smallest normal float; below it a value loses digits. Reaching it exactly is
    // still allowed, half of it is not, and the negative row shows that size counts, not sign.
    // Zero to zero passes although 0 is below the limit, since nothing was lost.
    const Case cases[] = {
        {1.0, 2.0, true, true},
        {0.0, 0.0, true, true},
        {FLT_MIN * 2, FLT_MIN, true, true},
        {FLT_MIN, FLT_MIN / 2, true, false},
        {-FLT_MIN, -FLT_MIN / 2, true, false},
        {1e300, inf, false, false},
        {1.0, nan, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StaysFinite(c.before, c.after), c.finite) << c.before << " -> " << c.after;
        EXPECT_EQ(KeepsItsDigits(c.before, c.after), c.digits) << c.before << " -> " << c.after;
    }
}

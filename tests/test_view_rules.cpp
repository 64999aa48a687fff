// The view's rules alone, with no window and no context: what each command shows in each
// mode, what entering a mode resets, the drag angle and the limits of the scale.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "resources/resource.h"
#include "support/button_states.h"
#include "view/viewrules.h"

namespace {

std::string ButtonStates(const ViewSettings& settings) {
    return SpellButtonStates([&settings](UINT id) { return CommandStateOf(id, settings); });
}

}  // namespace

TEST(ViewRules, ButtonStatesFollowModeToolAndFlags) {
    struct Case {
        const char* name;
        ViewSettings settings;  // mode, tool, shade, control net, texture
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
        {"mode out of range", {7, ToolNone, false, false, false}, "EEEEEdddddddE"},
    };
    for (const Case& c : cases) EXPECT_EQ(ButtonStates(c.settings), c.states) << c.name;
}

TEST(ViewRules, SavingIsNeverEnabled) {
    for (int mode : {ModeIdle, ModeAddPoints, ModeCylinder, ModeSurface, ModePatch})
        for (UINT id : {ID_FILE_SAVE, ID_FILE_SAVE_AS})
            EXPECT_FALSE(CommandStateOf(id, {mode, ToolNone, true, true, true}).bEnabled) << mode;
}

TEST(ViewRules, StatusPaneShowsTheTextOnlyWhileAGestureCanWriteIt) {
    struct Case {
        int mode, tool;
        bool shown;
    };
    const Case cases[] = {{ModeAddPoints, ToolNone, true},      {ModeIdle, ToolRotate, true},
                          {ModeCylinder, ToolRotate, true},     {ModePatch, ToolMovePoints, true},
                          {ModeSurface, ToolMovePoints, false}, {ModeCylinder, ToolNone, false},
                          {ModeIdle, ToolNone, false}};
    for (const Case& c : cases)
        EXPECT_EQ(StatusShows({c.mode, c.tool, false, false, false}), c.shown) << c.mode << "," << c.tool;
}

TEST(ViewRules, EnteringAModeDropsTheToolAndUnshadesTheSurfaceAndThePatch) {
    const ViewSettings shaded = {ModeIdle, ToolRotate, true, true, true};
    struct Case {
        int mode;
        bool shade;
    };
    for (const Case& c : {Case{ModeAddPoints, true}, Case{ModeCylinder, true}, Case{ModeSurface, false},
                          Case{ModePatch, false}}) {
        const ViewSettings entered = Entered(shaded, c.mode);
        EXPECT_EQ(entered.nMode, c.mode);
        EXPECT_EQ(entered.nTool, ToolNone) << c.mode;
        EXPECT_EQ(entered.bShade, c.shade) << c.mode;
        EXPECT_TRUE(entered.bShowControlPoints && entered.bTexture) << "the other toggles stay, " << c.mode;
    }
}

TEST(ViewRules, TheDialogsColourAndTextureModeApplyWhereTheyShow) {
    for (int mode : {ModeIdle, ModeAddPoints, ModeCylinder, ModeSurface, ModePatch}) {
        EXPECT_EQ(ColourApplies(mode), mode == ModeSurface || mode == ModePatch) << mode;
        EXPECT_EQ(TexModeApplies(mode), mode == ModePatch) << mode;
    }
}

TEST(ViewRules, ADragTurnsTwelveDegreesForEveryFiftyPixels) {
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

// What a reader is told of a key or a command in the view, and the keys the view names, with
// no window: what changed comes first, and a key that did nothing says nothing.
#include <gtest/gtest.h>

#include <string>

#include "framework/input.h"
#include "view/keyphrases.h"

namespace {

// The keys hold the control point of the second row and third column, carried a little.
KeyOutcome On(Gesture gesture, UINT nChar) {
    // Value-initialised, so the flags that Fine and Carrying set still have defined values in the
    // cases that use neither helper.
    KeyOutcome o{};
    o.gesture = gesture;
    o.nChar = nChar;
    // Equal counts mean the key added no point, which is why Enter and Escape in the add-point
    // gesture are expected to say nothing.
    o.nPointsBefore = o.nPoints = 2;
    o.cursor = {-0.25, 0.4, 1.0};
    // Indices count from zero while the phrase counts from one: {1, 2} is read out as "row 2,
    // column 3".
    o.selected = {1, 2};
    // Kept different from carriedTo so that a phrase shows which position it used: walking and
    // putting down read -0.100 from here, carrying reads -0.076 from there.
    o.selectedAt = {-0.1, 0.3, 0.0};
    // At three decimals -0.0762 becomes -0.076, and -0.0004 rounds to nothing, which must read "0"
    // and not "-0.000".
    o.carriedTo = {-0.0762, 0.3, -0.0004};
    return o;
}

// Like the two helpers below, takes and returns its outcome by value, so calls nest around On
// without one case affecting another.
KeyOutcome Fine(KeyOutcome o) {
    o.bFine = true;
    return o;
}
// The pair of flags tells the step: false to true is picked up, true to true is carried on, and
// true to false is put down with Enter or put back with Escape.
KeyOutcome Carrying(KeyOutcome o, bool before, bool after) {
    o.bWasCarrying = before;
    o.bCarrying = after;
    return o;
}
KeyOutcome Added(KeyOutcome o) {
    // One more than before, so 2 becomes 3 and the phrase names the new point "point 3".
    o.nPoints = o.nPointsBefore + 1;
    return o;
}

}  // namespace

TEST(KeyPhrases, EachKeySaysWhatItDidWithWhatChangedFirst) {
    struct Case {
        const char* what;
        KeyOutcome outcome;
        const char* phrase;
    };
    const Case cases[] = {
        {"a turn", On(Gesture::Rotate, VK_RIGHT), "turned 15 degrees right"},
        {"a fine turn", Fine(On(Gesture::Rotate, VK_UP)), "turned 1 degree up"},
        {"Enter turns nothing", On(Gesture::Rotate, VK_RETURN), ""},
        {"the cross moved", On(Gesture::AddPoint, VK_LEFT), "-0.250, 0.400, 1.000"},
        {"a point added", Added(On(Gesture::AddPoint, VK_SPACE)), "point 3 at -0.250, 0.400, 1.000"},
        {"no point where the cross has no place", On(Gesture::AddPoint, VK_RETURN), ""},
        {"Escape adds nothing", On(Gesture::AddPoint, VK_ESCAPE), ""},
        {"the walk", On(Gesture::MoveControlPoint, VK_DOWN), "row 2, column 3: -0.100, 0.300, 0"},
        {"the first click selects", On(Gesture::MoveControlPoint, VK_RETURN), "row 2, column 3: -0.100, 0.300, 0"},
        {"picked up", Carrying(On(Gesture::MoveControlPoint, VK_SPACE), false, true), "picked up"},
        {"carried: the new position alone, a nought as a nought",
         Carrying(On(Gesture::MoveControlPoint, VK_RIGHT), true, true), "-0.076, 0.300, 0"},
        {"put down", Carrying(On(Gesture::MoveControlPoint, VK_RETURN), true, false), "put down at -0.100, 0.300, 0"},
        {"put back", Carrying(On(Gesture::MoveControlPoint, VK_ESCAPE), true, false), "put back"},
        {"Escape with nothing carried", On(Gesture::MoveControlPoint, VK_ESCAPE), ""},
        {"no gesture", On(Gesture::None, VK_LEFT), ""},
    };
    // Every case fails on this same line, so the label tells which one it was.
    for (const Case& c : cases) EXPECT_EQ(KeyPhrase(c.outcome), c.phrase) << c.what;
}

TEST(KeyPhrases, EnlargeShrinkAndRestoreSayWhatTheyDid) {
    // A factor above 1 enlarges and one below 1 shrinks; the flag says whether the scaling took
    // place.
    EXPECT_EQ(ScalePhrase(2.0, true), "enlarged");
    EXPECT_EQ(ScalePhrase(0.5, true), "shrunk");
    EXPECT_EQ(ScalePhrase(2.0, false), "cannot enlarge further");
    EXPECT_EQ(ScalePhrase(0.5, false), "cannot shrink further");
    // The count is worded only in this mode, with the singular for exactly 1, so 0 takes the
    // plural.
    EXPECT_EQ(RestorePhrase(ModeAddPoints, 3), "3 points deleted");
    EXPECT_EQ(RestorePhrase(ModeAddPoints, 1), "1 point deleted");
    EXPECT_EQ(RestorePhrase(ModeAddPoints, 0), "0 points deleted");
    for (ViewMode mode : {ModeCylinder, ModeSurface, ModePatch})
        EXPECT_EQ(RestorePhrase(mode, 0), "orientation and size restored");
    EXPECT_EQ(RestorePhrase(ModeIdle, 0), "") << "Restore does nothing there";
}

// Each gesture names its keys; with none the view has no keys to name.
TEST(KeyPhrases, ThePromptNamesTheKeysOfTheGesture) {
    EXPECT_EQ(KeysPrompt(Gesture::Rotate, false), "Arrow keys turn the scene 15 degrees, 1 degree with Shift");
    EXPECT_EQ(KeysPrompt(Gesture::AddPoint, false), "Arrow keys move the cross, Enter adds a point there");
    EXPECT_EQ(KeysPrompt(Gesture::MoveControlPoint, false), "Arrow keys choose a control point, Enter picks it up");
    // The flag means a point is being carried, which changes what Enter does and brings in Escape.
    EXPECT_EQ(KeysPrompt(Gesture::MoveControlPoint, true),
              "Arrow keys carry it, Enter puts it down, Escape puts it back");
    EXPECT_EQ(KeysPrompt(Gesture::None, false), "");
}

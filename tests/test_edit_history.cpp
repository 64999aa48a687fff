// The edit history alone, with no window: every kind of edit taken back and done again with
// its exact values, a new edit dropping the redo, the bound, and what the status bar says.
#include <gtest/gtest.h>

#include <string>

#include "view/edithistory.h"

namespace {

// Checks the edit history by recording hand-made edits and walking back and forth through them.
// NextUndo and NextRedo hand out a pointer to the step that is due, or null when there is none,
// and Undone and Redone then move the history past that step. A test therefore looks at a step
// first and reports it done afterwards. The small builders here supply lighting, net and point
// values, and each test starts with an empty history of its own.
Lighting SomeLighting(float ambient) { return {ambient, 1.0f, 1, {1.0f, 0.5f, 0.25f}, {1.0, 0.5, 0.25}}; }

// Only one number of the net is set and the rest are zero, so two nets built from different values
// differ in that number alone, and two built from the same value are equal.
ControlNet NetOf(double value) {
    ControlNet net{};
    net.ctrl[3][2][1] = value;
    return net;
}

// The index counts from 0, so {1, 2} reads as row 2, column 3 in the status text. The odd
// coordinates would show any rounding or narrowing to float.
PointMoved MoveOf(double x) { return {{1, 2}, {0.1, -0.1, 0.0}, {x, 0.30000000000000004, -1e-300}}; }

}  // namespace

TEST(EditHistory, EachKindOfEditComesBackExactlyAndSaysWhatItWas) {
    struct Case {
        Edit edit;
        const char* undo;
        const char* redo;
    };
    const Case cases[] = {
        {MoveOf(0.1 + 0.2), "Undo: control point row 2, column 3 moved", "Redo: control point row 2, column 3 moved"},
        {NetReplaced{NetOf(0.1), NetOf(1.0 / 3.0)}, "Undo: control net pasted", "Redo: control net pasted"},
        {PointAdded{{0.5, -0.25, 1e-17}}, "Undo: point added", "Redo: point added"},
        {PointsCleared{{{0.0, 0.0, 0.0}}}, "Undo: 1 point deleted", "Redo: 1 point deleted"},
        {PointsCleared{{{0.0, 0.0, 0.0}, {1.0, 2.0, 3.0}}}, "Undo: 2 points deleted", "Redo: 2 points deleted"},
        {LightingChanged{ModePatch, SomeLighting(0.0f), SomeLighting(0.3f)}, "Undo: lighting changed",
         "Redo: lighting changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.undo);
        EditHistory history;
        EXPECT_FALSE(history.CanUndo());
        history.Record(c.edit);
        ASSERT_TRUE(history.CanUndo());
        EXPECT_FALSE(history.CanRedo());

        const Edit* undone = history.NextUndo();
        ASSERT_NE(undone, nullptr);
        EXPECT_EQ(DescribeUndo(*undone), c.undo);
        history.Undone();
        EXPECT_FALSE(history.CanUndo());

        const Edit* redone = history.NextRedo();
        ASSERT_NE(redone, nullptr);
        // This compares addresses, not values: Undone has to leave the step where it is stored.
        EXPECT_EQ(redone, undone) << "the step done again is the one taken back";
        EXPECT_EQ(DescribeRedo(*redone), c.redo);
        history.Redone();
        EXPECT_TRUE(history.CanUndo());
        EXPECT_FALSE(history.CanRedo());
    }
}

// The values are held as recorded, bit for bit: what undo writes back is what was there.
TEST(EditHistory, KeepsTheExactDoublesOfBothSides) {
    EditHistory history;
    history.Record(MoveOf(0.1 + 0.2));
    const auto& moved = std::get<PointMoved>(*history.NextUndo());
    EXPECT_EQ(moved.before, (Position{0.1, -0.1, 0.0}));
    EXPECT_EQ(moved.after, (Position{0.1 + 0.2, 0.30000000000000004, -1e-300}));
    EXPECT_EQ(moved.index, (NetIndex{1, 2}));
}

TEST(EditHistory, ANewEditDropsWhatCouldHaveBeenRedone) {
    EditHistory history;
    history.Record(MoveOf(1.0));
    history.Record(MoveOf(2.0));
    history.Undone();
    ASSERT_TRUE(history.CanRedo());
    history.Record(PointAdded{{0.0, 0.0, 0.0}});
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(DescribeUndo(*history.NextUndo()), "Undo: point added");
    history.Undone();
    // The move to 2.0 was dropped when the point was added, so beneath that point lies the move to
    // 1.0.
    EXPECT_EQ(std::get<PointMoved>(*history.NextUndo()).after[0], 1.0);
}

// Nothing changed is nothing to take back, and keeps the redo there was.
TEST(EditHistory, AnEditThatChangesNothingIsNoStep) {
    EditHistory history;
    history.Record(MoveOf(1.0));
    history.Undone();
    const Edit nothing[] = {
        PointMoved{{0, 0}, {0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}},
        NetReplaced{NetOf(2.0), NetOf(2.0)},
        PointsCleared{},
        LightingChanged{ModeIdle, SomeLighting(0.5f), SomeLighting(0.5f)},
    };
    for (const Edit& edit : nothing) history.Record(edit);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.CanRedo());
}

TEST(EditHistory, KeepsItsLastThousandSteps) {
    EditHistory history;
    const int recorded = static_cast<int>(EditHistory::kMaxSteps) + 500;
    // Each move carries its own number as x, which later tells which steps survived: of 1500
    // recorded, 501 to 1500 remain.
    for (int i = 1; i <= recorded; ++i) history.Record(MoveOf(i));
    int undone = 0;
    double oldest = 0.0;
    // Without Undone in the body, NextUndo would keep returning the same step and the loop would
    // not end.
    while (const Edit* edit = history.NextUndo()) {
        oldest = std::get<PointMoved>(*edit).after[0];
        history.Undone();
        ++undone;
    }
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(oldest, recorded - 999) << "the oldest steps went first";
    int redone = 0;
    for (; history.NextRedo(); history.Redone()) ++redone;
    EXPECT_EQ(redone, 1000);
}

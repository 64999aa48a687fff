// The toolbar's rules without a window: the sides its style allows, where a dragged bar lands
// and where the keys take the keyboard along its buttons.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "framework/qt/toolbar/toolbarrules.h"

namespace {

using fw::BarStep;
using fw::Landing;

constexpr Qt::ToolBarArea kNone = Qt::NoToolBarArea, kTop = Qt::TopToolBarArea, kBottom = Qt::BottomToolBarArea,
                          kLeft = Qt::LeftToolBarArea, kRight = Qt::RightToolBarArea;

}  // namespace

namespace fw {

std::ostream& operator<<(std::ostream& out, Landing landing) {
    return out << (landing == Landing::Docks ? "docks" : landing == Landing::Floats ? "floats" : "stays");
}

}  // namespace fw

TEST(ToolbarRules, AStyleAllowsTheSidesItNamesAndDocksFirstOnTheBottomLeftRightOrTop) {
    struct Case {
        DWORD style;
        Qt::ToolBarAreas allowed;
        Qt::ToolBarArea first;
    };
    const Case cases[] = {{CBRS_ALIGN_ANY, Qt::AllToolBarAreas, kBottom},
                          {CBRS_ALIGN_TOP, kTop, kTop},
                          {CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS, kTop, kTop},
                          {CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT, kLeft | kRight, kLeft},
                          {CBRS_ALIGN_RIGHT | CBRS_ALIGN_TOP, kRight | kTop, kRight},
                          {CBRS_BOTTOM, kBottom, kBottom},
                          {0, Qt::NoToolBarArea, kTop}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(fw::AreasForStyle(c.style), c.allowed);
        EXPECT_EQ(fw::FirstAreaForStyle(c.style), c.first);
    }
}

// A frame of 400 by 300, its menu bar down to 20 and its status bar from 280, bars 40 deep:
// over the menu bar is the top, and in a corner the top or the bottom comes first.
TEST(ToolbarRules, ABarLetGoNearASideOfTheFrameDocksThere) {
    const fw::DockSides sides{{400, 300}, 20, 280, 40, Qt::AllToolBarAreas};
    struct Case {
        QPoint at;
        Qt::ToolBarArea side;
    };
    const Case cases[] = {{{200, 5}, kTop},      {{200, 59}, kTop},    {{200, 60}, kNone},    {{200, 150}, kNone},
                          {{200, 240}, kBottom}, {{200, 239}, kNone},  {{200, 299}, kBottom}, {{39, 150}, kLeft},
                          {{40, 150}, kNone},    {{360, 150}, kRight}, {{359, 150}, kNone},   {{5, 10}, kTop},
                          {{5, 290}, kBottom},   {{-1, 150}, kNone},   {{400, 150}, kNone},   {{200, 300}, kNone},
                          {{200, -1}, kNone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x()) + "," + std::to_string(c.at.y()));
        EXPECT_EQ(fw::SideAt(sides, c.at), c.side);
    }
    const fw::DockSides topOnly{{400, 300}, 20, 280, 40, kTop};
    EXPECT_EQ(fw::SideAt(topOnly, {5, 150}), kNone) << "a side the bar may not dock on";
    EXPECT_EQ(fw::SideAt(topOnly, {200, 30}), kTop);
}

// A docked bar dragged onto another side docks there and stays where it is docked; a
// floating one docks on any side, the one it floated from too.
TEST(ToolbarRules, ADraggedBarDocksOverASideFloatsOffItAndAFloatingOneStays) {
    struct Case {
        bool floating;
        Qt::ToolBarArea dockedOn, over;
        Landing landing;
    };
    const Case cases[] = {{false, kTop, kNone, Landing::Floats}, {false, kTop, kLeft, Landing::Docks},
                          {false, kTop, kTop, Landing::Stays},   {true, kTop, kNone, Landing::Stays},
                          {true, kTop, kBottom, Landing::Docks}, {true, kTop, kTop, Landing::Docks}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.floating ? "floating" : "docked") << " on " << c.dockedOn << " over "
                                        << c.over);
        EXPECT_EQ(fw::LandingOf(c.floating, c.dockedOn, c.over), c.landing);
    }
}

// Five buttons, the second and the last disabled.
TEST(ToolbarRules, TheKeysWalkTheEnabledButtonsRoundTheBar) {
    const std::vector<bool> stops = {true, false, true, true, false};
    struct Case {
        int key, at;
        bool along, across;
        BarStep step;
    };
    const Case cases[] = {{Qt::Key_Right, 0, true, false, {BarStep::MoveTo, 2}},
                          {Qt::Key_Right, 3, true, false, {BarStep::MoveTo, 0}},  // round the end
                          {Qt::Key_Left, 0, true, false, {BarStep::MoveTo, 3}},
                          {Qt::Key_Left, 2, true, false, {BarStep::MoveTo, 0}},
                          {Qt::Key_Down, 0, true, false, {BarStep::Stay}},  // across a bar lying flat
                          {Qt::Key_Down, 0, false, true, {BarStep::MoveTo, 2}},
                          {Qt::Key_Up, 2, false, true, {BarStep::MoveTo, 0}},
                          {Qt::Key_Right, 0, false, true, {BarStep::Stay}},
                          {Qt::Key_Down, 2, true, true, {BarStep::MoveTo, 3}},  // floating: both ways
                          {Qt::Key_Home, 3, true, false, {BarStep::MoveTo, 0}},
                          {Qt::Key_End, 0, true, false, {BarStep::MoveTo, 3}},
                          {Qt::Key_Space, 2, true, false, {BarStep::Press}},
                          {Qt::Key_Return, 2, true, false, {BarStep::Press}},
                          {Qt::Key_Enter, 2, true, false, {BarStep::Press}},
                          {Qt::Key_Escape, 2, true, false, {BarStep::Leave}},
                          {Qt::Key_A, 2, true, false, {BarStep::NotOurs}},
                          {Qt::Key_Tab, 2, true, false, {BarStep::NotOurs}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << std::hex << c.key << std::dec << " on " << c.at);
        const BarStep step = fw::StepFor(c.key, c.at, stops, c.along, c.across);
        EXPECT_EQ(step.kind, c.step.kind);
        EXPECT_EQ(step.index, c.step.index);
    }
    const std::vector<bool> none = {false, false};
    EXPECT_EQ(fw::StepFor(Qt::Key_Right, 0, none, true, false).kind, BarStep::Stay) << "no button to go to";
    EXPECT_EQ(fw::NextButton(none, 0, 1), -1);
    EXPECT_EQ(fw::NextButton({}, 0, 1), -1);
}

// The framework's plain rules, with no window and no display: the route a command takes and
// the message maps along it, what the update pass makes of an item, what data exchange and
// validation tell the user, and the idle pass's bookkeeping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "framework/rules/commandroute.h"
#include "framework/rules/dataexchange.h"
#include "framework/rules/idlebook.h"
#include "framework/rules/itemcmdui.h"
#include "framework/text/ddxnumbers.h"

namespace {

constexpr UINT kOpen = 101, kSave = 102, kClose = 103, kExit = 104, kNobody = 105, kChoice = 106, kTitle = 107;

// Each target writes who handled a command, and as what.
class Named : public CCmdTarget {
public:
    std::string m_name;
    std::string* m_heard = nullptr;
    void Hear(const char* what) { *m_heard = m_name + ": " + what; }
};

// A base class whose map the view and the frame inherit.
class Base : public Named {
public:
    void OnClose() { Hear("close, by the base's map"); }
    void OnOpen() { Hear("open, by the base's map"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Base, Named)
    ON_COMMAND(kClose, OnClose)
    ON_COMMAND(kOpen, OnOpen)
END_MESSAGE_MAP()

class View : public Base {
public:
    void OnOpen() { Hear("open"); }
    void OnUpdateChoice(CCmdUI* pCmdUI) { pCmdUI->SetRadio(TRUE); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(View, Base)
    ON_COMMAND(kOpen, OnOpen)
    ON_UPDATE_COMMAND_UI(kChoice, OnUpdateChoice)
END_MESSAGE_MAP()

class Document : public Named {
public:
    void OnOpen() { Hear("open"); }
    void OnSave() { Hear("save"); }
    void OnUpdateSave(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Document, Named)
    ON_COMMAND(kOpen, OnOpen)
    ON_COMMAND(kSave, OnSave)
    ON_UPDATE_COMMAND_UI(kSave, OnUpdateSave)
END_MESSAGE_MAP()

class Frame : public Base {
public:
    void OnSave() { Hear("save"); }
    void OnChoice() { Hear("choice"); }
    void OnUpdateTitle(CCmdUI* pCmdUI) {
        pCmdUI->SetCheck(2);
        pCmdUI->SetText("Title");
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Frame, Base)
    ON_COMMAND(kSave, OnSave)
    ON_COMMAND(kChoice, OnChoice)
    ON_UPDATE_COMMAND_UI(kTitle, OnUpdateTitle)
END_MESSAGE_MAP()

class Application : public Named {
public:
    void OnExit() { Hear("exit"); }
    void OnOpen() { Hear("open"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Application, Named)
    ON_COMMAND(kExit, OnExit)
    ON_COMMAND(kOpen, OnOpen)
END_MESSAGE_MAP()

// One of each, naming themselves to one record.
struct Targets {
    std::string heard;
    View view;
    Document document;
    Frame frame;
    Application application;

    Targets() {
        const std::pair<Named*, const char*> all[] = {
            {&view, "view"}, {&document, "document"}, {&frame, "frame"}, {&application, "application"}};
        for (const auto& [target, name] : all) {
            target->m_name = name;
            target->m_heard = &heard;
        }
    }
    fw::CommandRoute Route(const std::string& present) {
        const auto has = [&present](char c) { return present.find(c) != std::string::npos; };
        return {has('v') ? &view : nullptr, has('d') ? &document : nullptr, has('f') ? &frame : nullptr,
                has('a') ? &application : nullptr};
    }
};

// The frame as the update pass meets it: a target whose OnCmdMsg is the whole route.
class RouteOf : public CCmdTarget {
public:
    explicit RouteOf(fw::CommandRoute route) : m_route(route) {}
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override { return fw::RouteCmdMsg(m_route, nID, nCode, pExtra); }

private:
    fw::CommandRoute m_route;
};

}  // namespace

TEST(RoutingRules, TheNearestTargetWhoseMapHandlesTheCommandTakesIt) {
    const struct {
        const char* present;  // v, d, f, a: view, document, frame, application
        UINT id;
        const char* heard;  // empty: nobody handles it
    } cases[] = {
        {"vdfa", kOpen, "view: open"},  // the view's own entry before its base's and anyone else
        {"dfa", kOpen, "document: open"},
        {"fa", kOpen, "frame: open, by the base's map"},
        {"a", kOpen, "application: open"},
        {"vdfa", kSave, "document: save"},
        {"vfa", kSave, "frame: save"},
        {"vdfa", kClose, "view: close, by the base's map"},
        {"dfa", kClose, "frame: close, by the base's map"},
        {"vdfa", kExit, "application: exit"},
        {"vdf", kExit, ""},
        {"vdfa", kNobody, ""},
        {"", kOpen, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.present) + " " + std::to_string(c.id));
        Targets targets;
        EXPECT_EQ(fw::RouteCmdMsg(targets.Route(c.present), c.id, CN_COMMAND, nullptr), *c.heard ? TRUE : FALSE);
        EXPECT_EQ(targets.heard, c.heard);

        // Asked only whether someone handles it, the route answers the same and runs nothing.
        Targets asked;
        int probe = 0;
        EXPECT_EQ(fw::RouteCmdMsg(asked.Route(c.present), c.id, CN_COMMAND, &probe), *c.heard ? TRUE : FALSE);
        EXPECT_EQ(asked.heard, "");
    }
}

TEST(UpdateRules, AnItemShowsWhatItsUpdateHandlerSetsOrWhetherAnyoneHandlesIt) {
    const fw::ItemState untouched;  // enabled, not checkable, the item's own text
    const auto disabled = [&] {
        fw::ItemState state = untouched;
        state.enabled = false;
        return state;
    }();
    const fw::ItemState radioOn{true, true, true, true, std::nullopt};
    const fw::ItemState checkedTitle{true, true, true, false, "Title"};
    const struct {
        const char* name;
        UINT id;
        BOOL disableIfNoHandler;
        fw::ItemState start;
        fw::ItemState shown;
    } cases[] = {
        {"handled, no update handler", kExit, TRUE, disabled, untouched},
        {"handled, no update handler, left alone", kExit, FALSE, disabled, disabled},
        {"nobody handles it", kNobody, TRUE, untouched, disabled},
        {"nobody handles it, left alone", kNobody, FALSE, untouched, untouched},
        {"handled, its update handler disables it", kSave, TRUE, untouched, disabled},
        {"a radio button of a choice", kChoice, TRUE, untouched, radioOn},
        {"checked (any value but 0) and retitled", kTitle, FALSE, untouched, checkedTitle},
        // An update handler that does not enable leaves the enabling to the rule, even
        // though the item has no command handler.
        {"updated but not enabled, nobody handles it", kTitle, TRUE, untouched, {false, true, true, false, "Title"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Targets targets;
        RouteOf frame(targets.Route("vdfa"));
        fw::ItemCmdUI item(c.id, c.start);
        item.DoUpdate(&frame, c.disableIfNoHandler);
        EXPECT_EQ(item.State(), c.shown);
        EXPECT_EQ(targets.heard, "") << "an update runs no command";
    }

    // A radio button turned off stays a radio button, unchecked.
    fw::ItemCmdUI item(kChoice, radioOn);
    item.SetRadio(FALSE);
    EXPECT_EQ(item.State(), (fw::ItemState{true, true, false, true, std::nullopt}));
}

TEST(ExchangeRules, SavingTakesTheOneNumberScannedOrAsksForANumber) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* separator;  // the desktop's decimal separator
        const char* text;
        std::optional<float> saved;  // none: the user is asked for a number
    } cases[] = {
        {".", "0.25", 0.25f},
        {".", "  0.75", 0.75f},
        {".", "0.5abc", 0.5f},
        {".", "+1", 1.0f},
        {".", "1e-1", 0.1f},
        {".", "1e39", inf},
        {".", "-1e39", -inf},
        {".", "abc", std::nullopt},
        {".", "", std::nullopt},
        {".", "   ", std::nullopt},
        {".", "-", std::nullopt},
        // A decimal comma between digits is the point on every desktop; any other comma ends
        // the number.
        {".", "0,5", 0.5f},
        {".", " -0,25", -0.25f},
        {".", "1,25e-1", 0.125f},
        {".", "1,5,7", 1.5f},
        {".", "0.5,7", 0.5f},
        {".", "1,", 1.0f},
        {".", "1,x", 1.0f},
        {".", ",5", std::nullopt},
        {".", "\t0,5", 0.5f},
        {".", "\n0,5", 0.5f},
        {",", "0,5", 0.5f},
        {",", "0.5", 0.5f},
        {",", "abc", std::nullopt},
        // So is the desktop's own separator, and only there.
        {"\u066b", "0\u066b5", 0.5f},
        {"\u066b", "\t-0\u066b25", -0.25f},
        {"\u066b", "0,5", 0.5f},
        {"\u066b", "0.5", 0.5f},
        {"\u066b", "\u066b5", std::nullopt},
        {"\u066b", "1\u066b", 1.0f},
        {".", "0\u066b5", 0.0f},
    };
    const fw::Prompt askForANumber{"Please enter a number.", MB_OK};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.separator) + " " + c.text);
        float value = 42.0f;
        const std::optional<fw::Prompt> prompt = fw::SaveDialogFloat(c.text, c.separator, value);
        if (c.saved) {
            EXPECT_EQ(prompt, std::nullopt);
            EXPECT_FLOAT_EQ(value, *c.saved);
        } else {
            EXPECT_EQ(prompt, askForANumber) << "no icon";
            EXPECT_EQ(value, 42.0f) << "the member keeps its value";
        }
    }
}

TEST(ExchangeRules, LoadingWritesSixSignificantDigitsWithTheDesktopsComma) {
    const float third = 1.0f / 3.0f, inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* separator;
        float value;
        const char* text;
    } cases[] = {
        {".", 1.0f, "1"},
        {".", 0.5f, "0.5"},
        {".", third, "0.333333"},
        {".", 1e-7f, "1e-07"},
        {".", 1234567.0f, "1.23457e+06"},
        {".", -0.25f, "-0.25"},
        {".", inf, "inf"},
        {",", 0.5f, "0,5"},
        {",", third, "0,333333"},
        {",", 1234567.0f, "1,23457e+06"},
        {",", 1.0f, "1"},
        {",", -0.25f, "-0,25"},
        // Its own separator would sit among Latin digits, which that desktop does not write.
        {"\u066b", 0.5f, "0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.separator) + " " + c.text);
        EXPECT_EQ(fw::FormatDialogFloat(c.value, c.separator), c.text);
    }
}

TEST(ValidationRules, TheIntegerPartTakenAsUnsignedMustLieInRangeOrTheUserIsAsked) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float value : {0.0f, 0.5f, 1.0f, 1.5f, 1.99f, -0.5f, -0.99f})
        EXPECT_EQ(fw::CheckUIntRange(value, 0, 1), std::nullopt) << value;
    const fw::Prompt askForZeroToOne{"Please enter an integer between 0 and 1.", MB_ICONEXCLAMATION};
    for (float value : {-1.0f, 2.0f, 10.0f, std::nanf(""), inf, -inf, 3e9f, -3e9f, 2147483648.0f, 1e38f})
        EXPECT_EQ(fw::CheckUIntRange(value, 0, 1), askForZeroToOne) << value;

    // The bounds fill the message.
    EXPECT_EQ(fw::CheckUIntRange(7.5f, 5, 10), std::nullopt);
    EXPECT_EQ(fw::CheckUIntRange(11.0f, 5, 10),
              (fw::Prompt{"Please enter an integer between 5 and 10.", MB_ICONEXCLAMATION}));
}

TEST(IdleRules, ABurstOfRequestsGetsOnePassAndAPassSettlesThoseBeforeIt) {
    // r: a request (input); f: the loop's scheduled turn; n: a pass run at once.
    const struct {
        const char* steps;
        int scheduled;  // turns the loop was asked for
        int passes;
    } cases[] = {
        {"", 0, 0},      // nothing asked, nothing run
        {"rf", 1, 1},    // input, then the loop's turn
        {"rrrf", 1, 1},  // a burst of input: one turn, one pass
        {"rfrf", 2, 2},  // input after the pass asks again
        {"rnf", 1, 1},   // the pass run at once settled the request; the turn runs none
        {"n", 0, 1},     // a pass run at once with nothing asked
        {"rnrf", 2, 2},  // a request after the pass asks for a turn of its own
        {"f", 0, 0},     // a turn with nothing asked for
        {"rff", 1, 1},   // a second turn finds nothing owed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        fw::IdleBook idle;
        int scheduled = 0;
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'r' && idle.Request()) ++scheduled;
            if (*step == 'f' && idle.Pending()) idle.Ran();
            if (*step == 'n') idle.Ran();
        }
        EXPECT_EQ(scheduled, c.scheduled);
        EXPECT_EQ(idle.Passes(), c.passes);
        EXPECT_FALSE(idle.Pending()) << "nothing left owed";
    }
}

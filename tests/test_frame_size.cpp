// The frame's size is the user's and the window manager's: on a screen that is tight both
// ways (1280x800 at scale 2, which the test's environment gives it), the first frame opens
// inside the work area, and nothing the program shows later (a floating or docked toolbar, a
// long prompt or status text, a large font) changes its size. Measured where the X server has
// the window and the manager's frame, not where Qt believes they are.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

#include "app/mainfrm.h"
#include "framework/qt/toolbar/dockingtoolbar.h"
#include "framework/resources.h"
#include "harness/korva_session.h"
#include "resources/resource.h"
#include "support/status_pane.h"
#include "support/window_manager.h"
#include "support/x_placement.h"

namespace {

std::string Describe(const XPlacement& placement) {
    std::ostringstream text;
    text << "window ";
    PrintTo(placement.client, &text);
    text << ", framed ";
    PrintTo(placement.Outer(), &text);
    text << ", in the work area ";
    PrintTo(placement.workArea, &text);
    return text.str();
}

// Once the manager has framed the window and the program has answered that.
XPlacement FramedPlacementOf(const QWidget* window, bool managed) {
    if (managed) {
        EXPECT_TRUE(QTest::qWaitFor([window] { return !XPlacementOf(window).extents.isNull(); }, 20000))
            << "framed by the window manager";
    }
    return SettledXPlacementOf(window);
}

// The application's font for the test's length; the desktop's again afterwards.
class ApplicationFont {
public:
    explicit ApplicationFont(double scale) : m_desktop(QApplication::font()) {
        QFont font = m_desktop;
        font.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    ~ApplicationFont() { QApplication::setFont(m_desktop); }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont m_desktop;
};

constexpr double kDesktopFont = 1.0, kLargeFont = 2.0;

std::string FontName(double scale) { return scale == kDesktopFont ? "InTheDesktopsFont" : "InALargeFont"; }

}  // namespace

// The design's default frame is 1600x1200 device pixels here, more than the screen both ways:
// it opens shrunk into the work area instead of past its edges, and where a window manager
// frames it, with the manager's title bar and borders inside the work area too. A large font
// makes the bars' least sizes larger.
class FirstFrame : public ::testing::TestWithParam<std::tuple<bool, double>> {};

std::string FirstFrameName(const ::testing::TestParamInfo<FirstFrame::ParamType>& info) {
    return ScreenKind({std::get<0>(info.param), info.index}) + FontName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(HighDensity, FirstFrame,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(kDesktopFont, kLargeFont)),
                         FirstFrameName);

TEST_P(FirstFrame, LiesWithinTheWorkArea) {
    const auto [managed, fontScale] = GetParam();
    const ApplicationFont font(fontScale);
    const std::unique_ptr<WindowManager> manager = WindowManagerIf(managed);
    KorvaSession korva;
    ASSERT_EQ(korva.Window()->devicePixelRatio(), 2.0) << "needs a screen at scale 2";
    const XPlacement placed = FramedPlacementOf(korva.Window(), managed);
    ASSERT_LT(placed.workArea.width(), 1600) << "the default width must not fit, or this test shows nothing";
    ASSERT_LT(placed.workArea.height(), 1200) << "the default height must not fit, or this test shows nothing";
    EXPECT_TRUE(placed.Fits()) << Describe(placed);
}

namespace {

// The prompt of the toolbar's buttons and the menus' items that takes the most room.
UINT LongestPrompt(const KorvaSession& korva) {
    std::vector<UINT> ids;
    for (QAction* action : korva.ToolBar()->actions()) ids.push_back(action->data().toUInt());
    for (QAction* popup : korva.Window()->menuBar()->actions())
        for (QAction* item : popup->menu()->actions()) ids.push_back(item->data().toUInt());
    const QFontMetrics metrics(korva.Window()->statusBar()->font());
    UINT longest = 0;
    int widest = 0;
    for (UINT id : ids) {
        const char* text = nullptr;
        if (!id || !AfxLoadString(id, text)) continue;
        const int width = metrics.horizontalAdvance(QString::fromUtf8(std::string(fw::StringField(text, 0)).c_str()));
        if (width > widest) std::tie(longest, widest) = std::pair{id, width};
    }
    return longest;
}

}  // namespace

// Under a window manager, in the desktop's font and in one twice its size.
class FrameSize : public ::testing::TestWithParam<double> {
protected:
    const ApplicationFont font{GetParam()};
    const WindowManager manager;
    KorvaSession korva;
};

INSTANTIATE_TEST_SUITE_P(HighDensity, FrameSize, ::testing::Values(kDesktopFont, kLargeFont),
                         [](const auto& font) { return FontName(font.param); });

TEST_P(FrameSize, StaysWhatTheWindowManagerMadeItWhateverTheBarsShow) {
    auto* bar = static_cast<fw::DockingToolBar*>(korva.ToolBar());
    const XPlacement first = FramedPlacementOf(korva.Window(), true);
    EXPECT_TRUE(first.Fits()) << Describe(first);
    const auto expectKept = [&](const char* after) {
        korva.Settle();
        const XPlacement now = FramedPlacementOf(korva.Window(), true);
        EXPECT_EQ(now.client.size(), first.client.size()) << after << ": " << Describe(now);
        EXPECT_TRUE(now.Fits()) << after << ": " << Describe(now);
    };

    bar->FloatWhereItWas();
    expectKept("the toolbar floated");
    bar->DockWhereItWas();
    expectKept("the toolbar docked again");

    const UINT longest = LongestPrompt(korva);
    korva.Frame()->SetMessageText(longest);
    expectKept("the longest prompt");
    const char* prompt = nullptr;
    ASSERT_TRUE(AfxLoadString(longest, prompt));
    EXPECT_EQ(korva.MessageText(), fw::StringField(prompt, 0)) << "the pane holds the whole text, however it shows it";
    auto* message = korva.Window()->statusBar()->findChild<QLabel*>("pane0");
    ASSERT_NE(message, nullptr);
    if (!ShowsWhole(*message)) {
        EXPECT_EQ(TooltipShownBy(message), korva.MessageText()) << "cut, it shows whole on rest";
    }

    korva.Command(ID_ADD_POINT);  // a mode whose status text the pane shows
    ShowInStatusPane(korva, std::string(200, 'x'));
    expectKept("a long status text");
}

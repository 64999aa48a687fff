// The framework's state lives in one runtime, and a test starts from a new one: nothing the
// last test left (the pointer's window and capture, the cursor, the idle count, the trace
// sink, the hooks) reaches the next.
#include <gtest/gtest.h>

#include "framework/input.h"
#include "framework/msgbox.h"
#include "framework/qt/core/idle.h"
#include "framework/testing/testing.h"
#include "framework/text/trace.h"
#include "harness/korva_session.h"
#include "resources/resource.h"

TEST(Runtime, ResetLeavesNothingOfWhatCameBefore) {
    KorvaSession korva;
    korva.Command(ID_SHOW_SURFACE);
    korva.Command(ID_ROTATE);
    korva.Move({100, 100});
    korva.Press({100, 100});
    int traced = 0;
    fw::SetTraceSink([&traced](const std::string&) { ++traced; });
    fw::testing::InjectFault(fw::testing::Fault::MakeCurrent, 7);
    fw::testing::HideString(IDR_MAINFRAME);
    fw::testing::SetMessageBoxAutoAnswer(true);
    AfxMessageBox("left behind");
    fw::testing::HelpLaunchWindowOverride() = 10;
    ASSERT_NE(GetCapture(), nullptr);
    ASSERT_NE(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    ASSERT_GT(fw::IdlePassCount(), 0);
    ASSERT_GT(fw::testing::PaintCount(), 0);

    fw::testing::Reset();

    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(fw::IdlePassCount(), 0);
    EXPECT_EQ(fw::testing::PaintCount(), 0);
    EXPECT_FALSE(fw::testing::HasFault(fw::testing::Fault::MakeCurrent));
    EXPECT_FALSE(fw::testing::IsStringHidden(IDR_MAINFRAME));
    EXPECT_FALSE(fw::testing::MessageBoxAutoAnswer());
    EXPECT_TRUE(fw::testing::MessageBoxes().empty());
    EXPECT_EQ(fw::testing::HelpLaunchWindowOverride(), 0);
    TRACE("after the reset\n");
    EXPECT_EQ(traced, 0) << "the old sink is gone with the old runtime";
    korva.Release({100, 100});
}

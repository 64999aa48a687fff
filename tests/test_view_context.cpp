// The view's rendering context: its start, its projection, and every way its creation fails.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QOpenGLContext>
#include <QTest>
#include <cmath>

#include "app/korva.h"
#include "framework/testing/probes.h"
#include "framework/testing/testing.h"
#include "app/mainfrm.h"
#include "harness/korva_session.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "support/trace_capture.h"
#include "view/korvaview.h"

namespace {

// Packs a client size as WM_SIZE carries it, width in the low word and height in the high one: 300
// by 200 becomes 200 * 65536 + 300 = 13107500. The mask keeps the width from spilling into the
// height.
LPARAM SizeParam(int cx, int cy) { return static_cast<LPARAM>((cy << 16) | (cx & 0xFFFF)); }

}  // namespace

TEST(ViewContext, SurfaceStartsRotatedAndScaledPatchAndContextAtIdentity) {
    KorvaSession korva;
    const ViewState view = korva.State();
    // Read in OpenGL's column order, this is a turn of 85 degrees about (1, 1, 1) scaled by 0.1:
    // the diagonal is 0.1 * (cos 85 + (1 - cos 85) / 3) = 0.0391. The tolerance of 5e-5 below is
    // half a unit of the last decimal written here.
    const double expected[16] = {0.0391, 0.0879, -0.0271, 0, -0.0271, 0.0391, 0.0879, 0,
                                 0.0879, -0.0271, 0.0391, 0, 0,       0,      0,      1};
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(view.Surface()->m_homeMatrix[i], expected[i], 5e-5) << i;
        EXPECT_EQ(view.Surface()->m_savedMatrix[i], view.Surface()->m_homeMatrix[i]) << i;
    }
    EXPECT_EQ(ToMatrix(view.Patch()->m_homeMatrix), kIdentity);
    EXPECT_EQ(ToMatrix(view.Patch()->m_savedMatrix), kIdentity);
    EXPECT_EQ(korva.Modelview(), kIdentity);
}

// With no context to compute it in, the surface keeps the identity it was made with
// rather than whatever memory the computation would have read.
TEST(ViewContext, WithoutItsContextAtCreationTheSurfaceStartsUnturned) {
    // The fault has to be in place before InitInstance, because the surface computes its matrix
    // while the view is being created. That is why this test starts the application by hand
    // instead of through KorvaSession.
    fw::testing::InjectFault(fw::testing::Fault::MakeCurrent, 5);
    TraceCapture trace;
    theApp.InitNames("korva");
    theApp.InitInstance();
    fw::testing::ClearFaults();
    auto* frame = dynamic_cast<CFrameWnd*>(theApp.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    const ViewState view(dynamic_cast<CKorvaView*>(frame->GetActiveView()));
    EXPECT_GE(trace.Count("wglMakeCurrent Failed 5\r\n"), 1);
    EXPECT_EQ(ToMatrix(view.Surface()->m_homeMatrix), kIdentity);
    EXPECT_EQ(ToMatrix(view.Surface()->m_savedMatrix), kIdentity);
    // No session object owns this run, so the test closes the frame and ends the application
    // itself.
    frame->OnClose();
    theApp.ExitInstance();
}

TEST(ViewContext, HasTheAskedPixelFormat) {
    KorvaSession korva;
    const fw::ContextInfo info = fw::DescribeContext(korva.State().Context());
    EXPECT_EQ(info.redBits + info.greenBits + info.blueBits, 24);
    EXPECT_GE(info.depthBits, 24);
    EXPECT_TRUE(info.doubleBuffered);
}

TEST(ViewContext, ZeroSizeLeavesProjectionAndViewportAndTouchesNoContext) {
    KorvaSession korva;
    const auto projection = korva.Projection();
    const auto viewport = korva.Viewport();
    TraceCapture trace;
    // The fault serves as a detector: an attempt to make the context current would fail and add a
    // line of its own, so exactly two OnSize lines show that neither message got that far. One
    // message has no width and the other no height, so each zero is tested alone.
    fw::testing::InjectFault(fw::testing::Fault::MakeCurrent, 5);
    korva.View()->SendMessage(WM_SIZE, 0, SizeParam(0, 300));
    korva.View()->SendMessage(WM_SIZE, 0, SizeParam(300, 0));
    fw::testing::ClearFaults();
    EXPECT_EQ(trace.Count("OnSize\r\n"), 2);
    EXPECT_EQ(trace.Lines().size(), 2u) << "no context was made current";
    EXPECT_EQ(korva.Projection(), projection);
    EXPECT_EQ(korva.Viewport(), viewport);
}

TEST(ViewContext, SizeFailureToMakeCurrentIsTracedInHex) {
    KorvaSession korva;
    TraceCapture trace;
    // 0x7d0 is 2000 in decimal, so the expected text tells the two notations apart; a code below
    // ten would read the same in both.
    fw::testing::InjectFault(fw::testing::Fault::MakeCurrent, 0x7d0);
    korva.View()->SendMessage(WM_SIZE, 0, SizeParam(300, 200));
    fw::testing::ClearFaults();
    EXPECT_EQ(trace.Count("wglMakeCurrent Failed 7d0\r\n"), 1);
}

TEST(ViewContext, AWideClientAreaStretchesTheScene) {
    KorvaSession korva;
    korva.View()->SendMessage(WM_SIZE, 0, SizeParam(400, 200));
    EXPECT_EQ(korva.Viewport(), (std::array<int, 4>{0, 0, 400, 200}));
    // A disc of radius 0.5 in scene coordinates, read back before any swap.
    int wide = 0, high = 0;
    korva.WithContext([&] {
        glClearColor(0, 0, 0, 0);
        // The depth buffer is cleared too, so that depths left by an earlier paint cannot hide the
        // disc.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3d(1, 1, 1);
        glBegin(GL_POLYGON);
        for (int i = 0; i < 64; ++i) glVertex2d(0.5 * std::cos(i * M_PI / 32), 0.5 * std::sin(i * M_PI / 32));
        glEnd();
        glFinish();
        std::vector<unsigned char> row(400 * 4), column(200 * 4);
        // One row and one column through the centre are enough to measure the disc. Each pixel
        // takes four bytes, so index x * 4 below is its red value, and a pixel counts as lit above
        // half brightness.
        glReadPixels(0, 100, 400, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        glReadPixels(200, 0, 1, 200, GL_RGBA, GL_UNSIGNED_BYTE, column.data());
        for (int x = 0; x < 400; ++x) wide += row[static_cast<std::size_t>(x) * 4] > 128;
        for (int y = 0; y < 200; ++y) high += column[static_cast<std::size_t>(y) * 4] > 128;
    });
    EXPECT_NEAR(wide, 200, 2);
    EXPECT_NEAR(high, 100, 2);
}

TEST(ViewContext, CheckGLErrorTracesOnePendingErrorAndClearsIt) {
    KorvaSession korva;
    TraceCapture trace;
    korva.WithContext([&] {
        korva.View()->CheckGLError("MatrixMode");
        EXPECT_TRUE(trace.Lines().empty());
        // 0x1234 names no matrix mode, so OpenGL records GL_INVALID_ENUM, which is 1280. The first
        // check after it reports and clears the error, and the second finds nothing, which leaves
        // one line in all.
        glMatrixMode(0x1234);
        korva.View()->CheckGLError("MatrixMode");
        korva.View()->CheckGLError("MatrixMode");
    });
    ASSERT_EQ(trace.Lines().size(), 1u);
    EXPECT_EQ(TraceMessage(trace.Lines()[0]), "MatrixMode had error: #(1280) invalid enumerant\r\n");
}

TEST(ViewContext, EachPaintIsTracedAndLeavesNoContextCurrent) {
    KorvaSession korva;
    TraceCapture trace;
    korva.View()->OnPaint(false);
    EXPECT_EQ(trace.Count("OnDraw\r\n"), 1);
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

// A frame that cannot be shown leaves the last one on the screen, and the next shows.
TEST(ViewContext, AFailedSwapLeavesTheLastFrameShownAndNoContextCurrent) {
    KorvaSession korva;
    korva.Command(ID_SHOW_CYLINDER);
    const QImage cylinder = korva.Grab();
    const QPoint middle(cylinder.width() / 2, cylinder.height() * 2 / 5);
    ASSERT_FALSE(NearColor(cylinder.pixel(middle), 0, 0, 0)) << "the cylinder is there";

    fw::testing::InjectFault(fw::testing::Fault::SwapBuffers, 6);
    // This command takes the cylinder off the middle pixel, but the failing swap keeps the new
    // frame from being shown. The pixel therefore has to keep the cylinder's colour until the
    // fault is cleared and another frame is grabbed.
    korva.Command(ID_ARROW);
    const QImage kept = korva.Grab();
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    fw::testing::ClearFaults();
    EXPECT_EQ(kept.pixel(middle), cylinder.pixel(middle));

    EXPECT_TRUE(NearColor(korva.Grab().pixel(middle), 0, 0, 0)) << "the next frame shows";
}

// A context whose deletion fails stays with the window it was made for, and goes with it.
TEST(ViewContext, AContextThatCannotBeDeletedGoesWithItsWindow) {
    {
        KorvaSession korva;
        ASSERT_EQ(fw::testing::LiveContextCount(), 1);
        // The fault stays set until the session has left its scope, so the count of zero at the
        // end cannot come from a later deletion that succeeded.
        fw::testing::InjectFault(fw::testing::Fault::DeleteContext, 170);
        korva.Frame()->OnClose();
        EXPECT_EQ(GetLastError(), 170u) << "the deletion was tried, and failed";
        EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    }
    fw::testing::ClearFaults();
    EXPECT_EQ(fw::testing::LiveContextCount(), 0);
}

// One way for the view's creation to fail: the fault to inject, the error code it is given and the
// exact message expected. The name becomes the last part of the test's name, so it may hold only
// letters, digits and underscores.
struct CreationFault {
    const char* name;
    fw::testing::Fault fault;
    DWORD code;
    const char* trace;
};

class ViewCreationFailure : public ::testing::TestWithParam<CreationFault> {};

TEST_P(ViewCreationFailure, TracesTheCodeAndNoDocumentIsCreated) {
    const CreationFault& param = GetParam();
    // The failed start raises a message box, which must be answered without a user, so this is set
    // before InitInstance runs.
    fw::testing::SetMessageBoxAutoAnswer(true);
    fw::testing::InjectFault(param.fault, param.code);
    TraceCapture trace;
    theApp.InitNames("korva");
    theApp.InitInstance();
    fw::testing::ClearFaults();

    EXPECT_EQ(trace.Count(param.trace), 1);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(fw::testing::LiveContextCount(), 0) << "OnDestroy deletes no context that was never made";
    ASSERT_EQ(fw::testing::MessageBoxes().size(), 1u);
    EXPECT_EQ(fw::testing::MessageBoxes()[0].text, "Failed to create empty document.");
    EXPECT_TRUE(trace.MessagesFrom("mainfrm").empty()) << "the frame itself traces nothing";
    EXPECT_EQ(theApp.Run(), 1) << "without a main window the program ends";
}

// The pixel format messages print their code in decimal, the wglCreateContext ones in hex, so
// 0x2af9 appears as 2af9. The two native rows inject code 0 and still expect a code in the trace,
// because there it comes from the platform call and not from the row.
INSTANTIATE_TEST_SUITE_P(
    Faults, ViewCreationFailure,
    ::testing::Values(
        CreationFault{"ChoosePixelFormat", fw::testing::Fault::ChoosePixelFormat, 2000, "ChoosePixelFormat Failed 2000\r\n"},
        CreationFault{"SetPixelFormat", fw::testing::Fault::SetPixelFormat, 2000, "SetPixelFormat Failed 2000\r\n"},
        CreationFault{"CreateContext", fw::testing::Fault::CreateContext, 0x2af9, "wglCreateContext Failed 2af9\r\n"},
        // Refused below the platform calls, which then report their own codes.
        CreationFault{"NativeWindow", fw::testing::Fault::NativeWindow, 0, "SetPixelFormat Failed 2000\r\n"},
        CreationFault{"NativeContext", fw::testing::Fault::NativeContext, 0, "wglCreateContext Failed 10dd\r\n"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// One way for the frame's bars to fail. A nonzero hiddenString is the id of a string resource to
// hide, and the fault is then ignored; with zero, the fault is injected.
struct FrameFault {
    const char* name;
    fw::testing::Fault fault;
    UINT hiddenString;
    std::vector<std::string> mainfrmTrace;
};

class FrameCreationFailure : public ::testing::TestWithParam<FrameFault> {};

TEST_P(FrameCreationFailure, TracesAndReportsTheEmptyDocument) {
    const FrameFault& param = GetParam();
    fw::testing::SetMessageBoxAutoAnswer(true);
    if (param.hiddenString) fw::testing::HideString(param.hiddenString);
    else fw::testing::InjectFault(param.fault);
    TraceCapture trace;
    theApp.InitNames("korva");
    theApp.InitInstance();
    fw::testing::ClearFaults();
    fw::testing::ClearHiddenStrings();

    // The whole list is compared, so a second message from the frame, such as one for the status
    // bar after the toolbar has failed, would fail the test.
    EXPECT_EQ(trace.MessagesFrom("mainfrm"), param.mainfrmTrace);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(fw::testing::LiveContextCount(), 0);
    ASSERT_EQ(fw::testing::MessageBoxes().size(), 1u);
    EXPECT_EQ(fw::testing::MessageBoxes()[0].text, "Failed to create empty document.");
    EXPECT_EQ(fw::testing::MessageBoxes()[0].caption, AfxGetAppName());
}

// Each bar fails in two ways that must end in the same message. In the last row CreateStatusBar
// only fills the field: string 101 is hidden and no fault is injected.
INSTANTIATE_TEST_SUITE_P(
    Bars, FrameCreationFailure,
    ::testing::Values(FrameFault{"ToolBarWindow", fw::testing::Fault::CreateToolBar, 0, {"Failed to create toolbar\n"}},
                      FrameFault{"ToolBarResource", fw::testing::Fault::LoadToolBar, 0, {"Failed to create toolbar\n"}},
                      FrameFault{"StatusBarWindow", fw::testing::Fault::CreateStatusBar, 0, {"Failed to create status bar\n"}},
                      FrameFault{"NoString101", fw::testing::Fault::CreateStatusBar, 101, {"Failed to create status bar\n"}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(FrameCreation, WithoutString101TheFrameworkSaysWhichIndicatorFailed) {
    fw::testing::SetMessageBoxAutoAnswer(true);
    fw::testing::HideString(101);
    TraceCapture trace;
    theApp.InitNames("korva");
    theApp.InitInstance();
    fw::testing::ClearHiddenStrings();
    // 0x0065 is 101, the id hidden above, printed as four hex digits.
    EXPECT_EQ(trace.Count("Warning: failed to load indicator string 0x0065.\n"), 1);
}

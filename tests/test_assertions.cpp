// Debug builds stop at a broken assumption and say where; release builds drop the check.
#include <gtest/gtest.h>

#include <string>

#include "app/korvadoc.h"
#include "framework/assertions.h"
#include "harness/korva_session.h"
#include "resources/resource.h"
#include "view/korvaview.h"

// Compiled as a release build compiles: both assertions, with operands that count.
int OperandsEvaluatedByReleaseAssertions();

TEST(Assertions, ReleaseBuildsDropTheCheckAndItsOperand) { EXPECT_EQ(OperandsEvaluatedByReleaseAssertions(), 0); }

#ifdef NDEBUG
TEST(AssertionsDeathTest, DebugBuildsStopAtABrokenAssumption) { GTEST_SKIP() << "a release build"; }
#else
namespace {

// A line of this file as an assertion names it.
std::string At(int line) { return "test_assertions\\.cpp\\(" + std::to_string(line) + "\\) : "; }

}  // namespace

TEST(AssertionsDeathTest, DebugBuildsStopAtABrokenAssumptionNamingItsFileAndLine) {
    const CObject* nothing = nullptr;
    EXPECT_DEATH(ASSERT(1 + 1 == 3), At(__LINE__) + "assertion failed: 1 \\+ 1 == 3");
    EXPECT_DEATH(ASSERT_VALID(nothing), At(__LINE__) + "assertion failed");
    ASSERT(1 + 1 == 2);  // a sound one goes on
}

// A view that has lost its document stops at its next paint or repaint request.
TEST(AssertionsDeathTest, TheViewAssertsItsDocumentValidWhenItPaintsOrRepaints) {
    const auto detached = [](void (*use)(CKorvaView*)) {
        KorvaSession korva;
        CKorvaView* view = korva.View();
        korva.Doc()->RemoveView(view);
        use(view);
    };
    EXPECT_DEATH(detached([](CKorvaView* view) { view->OnPaint(false); }),
                 "korvaview\\.cpp\\([0-9]+\\) : assertion failed");
    EXPECT_DEATH(detached([](CKorvaView* view) { view->SendMessage(WM_COMMAND, ID_SHADE); }),
                 "korvaview\\.cpp\\([0-9]+\\) : assertion failed");
}
#endif

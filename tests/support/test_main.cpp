// Every test process gets one QApplication on the X screen and a private profile folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "framework/testing/testing.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Faults, hidden strings and answered message boxes end with the test that asked for them,
// so that every test of a program can run in one process.
class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { fw::testing::Reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    // A death test starts the program afresh in a process of its own: a forked copy would
    // share this one's connection to the X server.
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

    QTemporaryDir configHome;
    setenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    QApplication application(argc, argv);
    // A death test's process hears none of the listeners' events, so it gets its runtime here.
    fw::testing::Reset();
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // Leaks are looked for here, while the GL driver is still loaded: at exit the X
    // connection has closed and the driver is gone, and the stacks of its allocations
    // point into unmapped memory, where no suppression can name the library.
    __lsan_do_leak_check();
#endif
    return result;
}

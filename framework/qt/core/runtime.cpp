#include "framework/qt/core/runtime.h"

#include <cstdio>
#include <cstdlib>


namespace fw {
namespace {

// Outside the runtime: the one slot that holds it, read by GetRuntime().
std::unique_ptr<Runtime> g_runtime;

}  // namespace

Runtime& GetRuntime() {
    if (!g_runtime) {
        // A framework call before start-up or after the end is the caller's bug, and every
        // later step would work on state that is not there.
        std::fputs("korva: the framework was used with no runtime running\n", stderr);
        std::abort();
    }
    return *g_runtime;
}

void StartRuntime(std::unique_ptr<testing::Hooks> hooks) {
    g_runtime.reset();
    g_runtime = std::make_unique<Runtime>();
    g_runtime->testing = std::move(hooks);
}

void EndRuntime() { g_runtime.reset(); }

}  // namespace fw

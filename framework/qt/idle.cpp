#include "framework/qt/idle.h"

#include <QTimer>

#include "framework/app.h"

namespace fw {
namespace {
bool g_pending = false;
int g_passes = 0;
}  // namespace

void RunIdleNow() {
    g_pending = false;
    ++g_passes;
    if (CWinApp* app = AfxGetApp()) app->OnIdle(0);
}

void RequestIdle() {
    if (g_pending) return;
    g_pending = true;
    // A zero timer fires once the events queued now have been handled.
    QTimer::singleShot(0, [] {
        if (g_pending) RunIdleNow();
    });
}

int IdlePassCount() { return g_passes; }

}  // namespace fw

#include "framework/qt/idle.h"

#include <QTimer>

#include "framework/app.h"
#include "framework/qt/runtime.h"

namespace fw {

void RunIdleNow() {
    Runtime& runtime = GetRuntime();
    runtime.idlePending = false;
    ++runtime.idlePasses;
    if (CWinApp* app = AfxGetApp()) app->OnIdle(0);
}

void RequestIdle() {
    Runtime& runtime = GetRuntime();
    if (runtime.idlePending) return;
    runtime.idlePending = true;
    // A zero timer fires once the events queued now have been handled.
    QTimer::singleShot(0, [] {
        if (GetRuntime().idlePending) RunIdleNow();
    });
}

int IdlePassCount() { return GetRuntime().idlePasses; }

}  // namespace fw

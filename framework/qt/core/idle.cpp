#include "framework/qt/core/idle.h"

#include <QTimer>

#include "framework/app.h"
#include "framework/qt/core/runtime.h"

namespace fw {

void RunIdleNow() {
    GetRuntime().idle.Ran();
    if (CWinApp* app = AfxGetApp()) app->OnIdle(0);
}

void RequestIdle() {
    if (!GetRuntime().idle.Request()) return;
    // A zero timer fires once the events queued now have been handled.
    QTimer::singleShot(0, [] {
        if (GetRuntime().idle.Pending()) RunIdleNow();
    });
}

int IdlePassCount() { return GetRuntime().idle.Passes(); }

}  // namespace fw

// Everything the framework keeps from one call to the next lives in one Runtime: made when
// the program starts (its entry point, or a test session), ended when it ends, and reached
// through GetRuntime() alone. A new piece of state goes here, so that ending the runtime and
// making a new one, as every test does, can never miss it.
#pragma once

#include "framework/qt/private.h"

#include <QPointer>
#include <QMimeData>
#include <QProcess>
#include <QString>
#include <QWidget>
#include <memory>

#include "framework/input.h"
#include "framework/rules/idlebook.h"
#include "framework/testing/hooks.h"
#include "framework/text/trace.h"

class CWnd;

namespace fw {

// The clipboard between OpenClipboard and CloseClipboard: what will go to the desktop.
struct OpenClipboardState {
    bool open = false;
    std::unique_ptr<QMimeData> pending;
};

struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The pointer: the window it is over, the window that captured it, and the cursor shown.
    CWnd* mouseWindow = nullptr;
    CWnd* captureWindow = nullptr;
    HCURSOR cursor = LoadCursor(nullptr, IDC_ARROW);

    // The idle pass: whether one is asked for, and how many have run.
    IdleBook idle;

    // The notification raised since the last idle pass, and the widget that shows it to a
    // reader, to be told after the pass.
    QPointer<QWidget> notifier;
    QString notification;

    // The help viewer started and not yet known to have opened the page or failed.
    QPointer<QProcess> helpViewer;

    OpenClipboardState clipboard;
    // Where trace lines go instead of stderr.
    TraceSink traceSink;

    // The tests' hooks (faults, answered message boxes, counters); null outside tests, and
    // the only way shipped code reaches them.
    std::unique_ptr<testing::Hooks> testing;
};

// The running program's runtime; there is exactly one between start and end.
Runtime& GetRuntime();

// The tests' hooks, or null outside tests.
inline testing::Hooks* TestHooks() { return GetRuntime().testing.get(); }

// Ends the runtime there is, if any, and makes a new one with the given test hooks.
void StartRuntime(std::unique_ptr<testing::Hooks> hooks = nullptr);
void EndRuntime();

// The entry point's runtime, for the life of the program.
class RuntimeScope {
public:
    RuntimeScope() { StartRuntime(); }
    ~RuntimeScope() { EndRuntime(); }
    RuntimeScope(const RuntimeScope&) = delete;
    RuntimeScope& operator=(const RuntimeScope&) = delete;
};

}  // namespace fw

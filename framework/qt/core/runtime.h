// The application's core: the runtime, and on it the objects the program derives from, by
// the design's names. Framework sources only.
//
// What the room holds. The runtime, below. The application object and its loop (app); the
// command routing through the message maps, from the active view to its document, the
// frame and the application, and the windows' dispatch to their handlers (cmdtarget, wnd);
// the idle pass, which brings the update handlers' states to the menus and bars after input
// (idle); the document template that makes the document, its frame and its view, and the
// document and view themselves (doctemplate, document, view). Beside them, what every room
// may call: the resource tables looked up by id, the profile with its recent-file list,
// trace lines and assertions.
//
// What it stands on: plain C++ for the routing, Qt's event loop for the idle pass, and the
// window system only through a window's NativeHandle (platform/).
//
// What it promises the rest. A command takes the same route whether a menu, a key or a
// button sent it, and one that nobody handles goes nowhere. The idle pass runs once each
// time it is asked for, when the loop has nothing left to do: input and a reader's press
// ask for it, and nothing polls.
//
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

// Help: the program's help page, opened in the desktop's viewer without any shell.
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include "framework/app.h"
#include "framework/msgbox.h"
#include "framework/qt/core/runtime.h"
#include "framework/testing/hooks.h"

namespace {

constexpr const char* kFailed = "Failed to launch help.";
// A viewer that cannot open the page gives up within a moment; one still running after this
// long has opened it.
constexpr int kLaunchWindowMs = 5000;

int LaunchWindowMs() {
    const fw::testing::Hooks* hooks = fw::TestHooks();
    return hooks && hooks->helpLaunchWindowMs > 0 ? hooks->helpLaunchWindowMs : kLaunchWindowMs;
}

// The viewer's process. A launch is pending from the start until the viewer has run for the
// launch window or has ended; only then is its outcome known.
class ViewerProcess : public QProcess {
public:
    explicit ViewerProcess(QObject* parent) : QProcess(parent) {}
    // A viewer still running when the program ends is a program the user started: Qt would
    // kill it with its process object, so the object lets it go first.
    ~ViewerProcess() override { setProcessState(NotRunning); }
    ViewerProcess(const ViewerProcess&) = delete;
    ViewerProcess& operator=(const ViewerProcess&) = delete;

    bool waitCursor = false;
};

QPointer<QProcess>& Pending() { return fw::GetRuntime().helpViewer; }

void EndWaitCursor(ViewerProcess* viewer) {
    if (!viewer->waitCursor) return;
    viewer->waitCursor = false;
    QApplication::restoreOverrideCursor();
}

// The launch's outcome is known: nothing more of this viewer is reported.
void Settle(ViewerProcess* viewer, bool failed) {
    EndWaitCursor(viewer);
    if (Pending() != viewer) return;
    Pending() = nullptr;
    if (failed) AfxMessageBox(kFailed);
}

// xdg-open often starts fine and fails at once (no method to open the page with): only its
// exit status tells the user's page never came. One that runs on has opened the page, and
// a browser the user closes much later is no failed launch.
void Launch(const QString& page) {
    auto* viewer = new ViewerProcess(qApp);
    // A test's fault names no program at all: the launch then fails as without a viewer.
    const bool refused = fw::testing::Injected(fw::testing::Fault::HelpViewer);
    viewer->setProgram(refused ? QString() : QStringLiteral("xdg-open"));
    viewer->setArguments({page});  // absolute, so never taken for an option
    viewer->setStandardInputFile(QProcess::nullDevice());
    viewer->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    // Its complaints are ours to report, in a box, not on our stderr.
    viewer->setStandardErrorFile(QProcess::nullDevice());
    // In a session of its own, the terminal's signals to us do not reach it.
    viewer->setChildProcessModifier([] { setsid(); });
    QObject::connect(viewer, &QProcess::started, viewer, [viewer] {
        EndWaitCursor(viewer);
        QTimer::singleShot(LaunchWindowMs(), viewer, [viewer] { Settle(viewer, false); });
    });
    QObject::connect(viewer, &QProcess::errorOccurred, viewer, [viewer](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // the other errors end in finished
        Settle(viewer, true);
        viewer->deleteLater();
    });
    QObject::connect(viewer, &QProcess::finished, viewer, [viewer](int exitCode, QProcess::ExitStatus status) {
        Settle(viewer, status != QProcess::NormalExit || exitCode != 0);
        viewer->deleteLater();
    });
    Pending() = viewer;
    viewer->waitCursor = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    viewer->start();
}

}  // namespace

// The page is the whole help: every command and every piece of data shows its contents.
void CWinApp::WinHelp(DWORD_PTR, UINT) {
    if (Pending()) return;  // the viewer on its way shows the same page
    const QString page = QFile::decodeName(m_pszHelpFilePath ? m_pszHelpFilePath : "");
    if (!QFileInfo(page).isFile()) {
        AfxMessageBox(kFailed);
        return;
    }
    Launch(page);
}

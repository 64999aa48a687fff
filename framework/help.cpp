// Help: the program's help page, opened in the desktop's viewer without any shell.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "framework/app.h"
#include "framework/idle.h"
#include "framework/msgbox.h"

extern char** environ;

namespace {

constexpr const char* kFailed = "Failed to launch help.";
// A viewer that cannot open the page gives up within a moment; one that opened it may stay
// for hours, and is then watched ever more lazily.
constexpr int kFirstPollMs = 100;
constexpr int kLaziestPollMs = 1000;

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Viewers started and not yet reaped. xdg-open often starts fine and fails at once (no
// method to open the page with): only its exit status tells the user's page never came.
std::vector<pid_t>& Pending() {
    static std::vector<pid_t> pids;
    return pids;
}

void PollViewers();

// Our own poll: Qt reaps only the children it started itself.
QTimer& Poller() {
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, PollViewers);
    }
    return *timer;
}

void PollViewers() {
    int failures = 0;
    std::erase_if(Pending(), [&failures](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == 0 || (done < 0 && errno == EINTR)) return false;
        // done < 0: nobody is left to wait for, and nothing is known of how it ended.
        if (done == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) ++failures;
        return true;
    });
    QTimer& poller = Poller();
    if (Pending().empty())
        poller.stop();
    else
        poller.setInterval(std::min(poller.interval() * 2, kLaziestPollMs));
    // Each box runs its own event loop, which may poll again: the list is settled by now.
    for (; failures > 0; --failures) AfxMessageBox(kFailed);
}

void Watch(pid_t viewer) {
    Pending().push_back(viewer);
    Poller().start(kFirstPollMs);
}

// The viewer's process, or 0 when it could not be started. The path travels as one argument:
// no shell ever parses it. It is absolute, so the viewer never takes it for an option.
pid_t SpawnViewer(std::string helpFile) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), helpFile.data(), nullptr};
    // The viewer's complaints are ours to report, in a box, not on our stderr; in a session of
    // its own it outlives us, as a program the user started.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t detached;
    posix_spawnattr_init(&detached);
    posix_spawnattr_setflags(&detached, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &quiet, &detached, argv, environ);
    posix_spawnattr_destroy(&detached);
    posix_spawn_file_actions_destroy(&quiet);
    return error == 0 ? pid : 0;
}

bool LaunchViewer(const char* helpFile) {
    if (!QFileInfo(QFile::decodeName(helpFile)).isFile()) return false;
    const pid_t viewer = SpawnViewer(helpFile);
    if (viewer == 0) return false;
    Watch(viewer);
    return true;
}

}  // namespace

// The page is the whole help: every command and every piece of data shows its contents.
void CWinApp::WinHelp(DWORD_PTR, UINT) {
    fw::RequestIdle();
    bool launched = false;
    {
        WaitCursor wait;
        launched = LaunchViewer(m_pszHelpFilePath ? m_pszHelpFilePath : "");
    }
    if (!launched) AfxMessageBox(kFailed);
}

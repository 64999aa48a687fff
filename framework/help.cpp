// Help: the program's help page, opened in the desktop's viewer without any shell.
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "framework/app.h"
#include "framework/idle.h"
#include "framework/msgbox.h"

namespace {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

bool LaunchViewer(const QString& helpFile) {
    if (!QFileInfo(helpFile).isFile()) return false;
    const QString viewer = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (viewer.isEmpty()) return false;
    // The path travels as one argument: no shell ever parses it. It is absolute, so the
    // viewer never takes it for an option.
    return QProcess::startDetached(viewer, {helpFile});
}

}  // namespace

// The page is the whole help: every command and every piece of data shows its contents.
void CWinApp::WinHelp(DWORD_PTR, UINT) {
    fw::RequestIdle();
    bool launched = false;
    {
        WaitCursor wait;
        launched = LaunchViewer(QString::fromLocal8Bit(m_pszHelpFilePath ? m_pszHelpFilePath : ""));
    }
    if (!launched) AfxMessageBox("Failed to launch help.");
}

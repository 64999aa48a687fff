// Help: the program's help page, opened in the desktop's viewer without any shell.
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "framework/app.h"
#include "framework/idle.h"
#include "framework/msgbox.h"

namespace {

bool LaunchViewer(const QString& helpFile) {
    if (!QFileInfo(helpFile).isFile()) return false;
    const QString viewer = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (viewer.isEmpty()) return false;
    // The path travels as one argument: no shell ever parses it.
    return QProcess::startDetached(viewer, {helpFile});
}

}  // namespace

void CWinApp::WinHelp(DWORD_PTR, UINT) {
    fw::RequestIdle();
    if (!LaunchViewer(QString::fromLocal8Bit(m_pszHelpFilePath ? m_pszHelpFilePath : "")))
        AfxMessageBox("Failed to launch help.");
}

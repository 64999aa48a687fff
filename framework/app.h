// The application object: start-up, document templates, the message loop and idle time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/cmdtarget.h"

class CWnd;
class CDocTemplate;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();
    virtual BOOL OnIdle(LONG lCount);

    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void AddDocTemplate(CDocTemplate* pTemplate);
    void OnFileNew();
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // Called by the framework once the main window has been destroyed.
    void OnMainWindowGone();

    const std::vector<std::string>& GetRecentFileList() const { return m_recentFiles; }

    CWnd* m_pMainWnd = nullptr;
    const char* m_pszAppName = nullptr;
    const char* m_pszExeName = nullptr;
    const char* m_pszHelpFilePath = nullptr;
    const char* m_pszProfileName = nullptr;

    // Sets the names above from the program's path and the string table.
    void InitNames(const char* argv0);

protected:
    afx_msg void OnAppExit();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::vector<std::string> m_recentFiles;
    std::string m_appName, m_exeName, m_helpPath, m_profilePath;
    bool m_running = false;
};

CWinApp* AfxGetApp();
const char* AfxGetAppName();

// The program's entry: sets up the platform, runs InitInstance and the message loop.
int AfxWinMain(int argc, char** argv);

#include "app/korva.h"

#include "app/aboutdlg.h"
#include "app/korvadoc.h"
#include "app/mainfrm.h"
#include "resources/resource.h"
#include "view/korvaview.h"

BEGIN_MESSAGE_MAP(CKorvaApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_HELP, OnAppHelp)
END_MESSAGE_MAP()

// No name is given: the framework takes it from the string table.
CKorvaApp::CKorvaApp() : CWinApp(nullptr) {}

CKorvaApp theApp;

BOOL CKorvaApp::InitInstance() {
    LoadStdProfileSettings(4);

    auto* pDocTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CKorvaDoc), RUNTIME_CLASS(CMainFrame),
                                                RUNTIME_CLASS(CKorvaView));
    AddDocTemplate(pDocTemplate);

    // The command line is not looked at: every run starts with a new, empty document.
    OnFileNew();
    return TRUE;
}

void CKorvaApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

void CKorvaApp::OnAppHelp() { AfxGetApp()->WinHelp(0, HELP_CONTENTS); }

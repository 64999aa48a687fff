// The application object.
#pragma once

#include "framework/afxwin.h"

class CKorvaApp : public CWinApp {
public:
    CKorvaApp();
    ~CKorvaApp() override = default;

    // Adds the single document template before OnFileNew, which needs one to build document, frame
    // and view.
    BOOL InitInstance() override;

protected:
    afx_msg void OnAppAbout();
    afx_msg void OnAppHelp();

    DECLARE_MESSAGE_MAP()
};

extern CKorvaApp theApp;

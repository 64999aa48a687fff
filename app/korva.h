// The application object.
#pragma once

#include "framework/afxwin.h"

class CKorvaApp : public CWinApp {
public:
    CKorvaApp();
    ~CKorvaApp() override = default;

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CKorvaApp theApp;

// The lighting and material dialog: light 0's intensities, the surface colour and the
// texture mode. The view keeps one for its whole life, so each opening starts from what
// the last one left.
#pragma once

#include "framework/afxwin.h"

class CKorvaView;

class CConfigDlg : public CDialog {
public:
    explicit CConfigDlg(CKorvaView* pParent);

    float m_fAmbient;
    float m_fDiffuse;
    float m_fRed;
    float m_fGreen;
    float m_fBlue;
    int m_nTexMode;
    CKorvaView* m_pView;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void ValidateIntensity(CDataExchange* pDX, int nIDC, float value);

    DECLARE_MESSAGE_MAP()
};

// The selected control point's place typed exactly: its X, Y and Z, read as the lighting
// dialog reads its numbers, the decimal comma included.
#pragma once

#include "framework/afxwin.h"
#include "view/viewkeys.h"

class CControlPointDlg : public CDialog {
public:
    CControlPointDlg(CWnd* pParent, NetIndex index, const double* position);

    NetIndex m_index;
    double m_dX;
    double m_dY;
    double m_dZ;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
};

#include "dialogs/controlpointdlg.h"

#include <string>

#include "resources/resource.h"
#include "view/nettext.h"

BEGIN_MESSAGE_MAP(CControlPointDlg, CDialog)
END_MESSAGE_MAP()

CControlPointDlg::CControlPointDlg(CWnd* pParent, NetIndex index, const double* position)
    : CDialog(IDD_CONTROL_POINT, pParent), m_index(index), m_dX(position[0]), m_dY(position[1]), m_dZ(position[2]) {}

// The net holds no value that a pasted net could not: each lies within the same limit.
void CControlPointDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_POINT_X, m_dX);
    DDV_MinMaxDouble(pDX, m_dX, -kNetValueLimit, kNetValueLimit);
    DDX_Text(pDX, IDC_POINT_Y, m_dY);
    DDV_MinMaxDouble(pDX, m_dY, -kNetValueLimit, kNetValueLimit);
    DDX_Text(pDX, IDC_POINT_Z, m_dZ);
    DDV_MinMaxDouble(pDX, m_dZ, -kNetValueLimit, kNetValueLimit);
}

// Rows and columns counted from 1, as the view's description counts them.
BOOL CControlPointDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    std::string index;
    Format(index, "Control point row %d, column %d", m_index.nRow + 1, m_index.nCol + 1);
    if (CWnd* pLabel = GetDlgItem(IDC_POINT_INDEX)) pLabel->SetWindowText(index.c_str());
    return TRUE;
}

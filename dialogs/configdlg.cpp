#include "dialogs/configdlg.h"

#include "resources/resource.h"
#include "view/korvaview.h"

BEGIN_MESSAGE_MAP(CConfigDlg, CDialog)
END_MESSAGE_MAP()

CConfigDlg::CConfigDlg(CKorvaView* pParent) : CDialog(IDD_CONFIG, pParent) {
    m_fAmbient = 0.0f;
    m_fDiffuse = 1.0f;
    m_fRed = 1.0f;
    m_fGreen = 1.0f;
    m_fBlue = 1.0f;
    m_nTexMode = 1;
    m_pView = pParent;
}

// Every text is stored before any value is checked, so a rejected OK leaves the typed
// values in the members.
void CConfigDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_AMBIENT, m_fAmbient);
    DDX_Text(pDX, IDC_DIFFUSE, m_fDiffuse);
    DDX_Text(pDX, IDC_RED, m_fRed);
    DDX_Text(pDX, IDC_GREEN, m_fGreen);
    DDX_Text(pDX, IDC_BLUE, m_fBlue);
    DDX_Radio(pDX, IDC_REPLACE, m_nTexMode);
    ValidateIntensity(pDX, IDC_AMBIENT, m_fAmbient);
    ValidateIntensity(pDX, IDC_DIFFUSE, m_fDiffuse);
    ValidateIntensity(pDX, IDC_RED, m_fRed);
    ValidateIntensity(pDX, IDC_GREEN, m_fGreen);
    ValidateIntensity(pDX, IDC_BLUE, m_fBlue);
}

// A value rejected in a surface mode stays in its box; where the box is disabled the user
// cannot mend it, so OK does not check it there (the colour is not applied in those modes).
void CConfigDlg::ValidateIntensity(CDataExchange* pDX, int nIDC, float value) {
    if (pDX->m_bSaveAndValidate && !GetDlgItem(nIDC)->IsWindowEnabled()) return;
    DDV_MinMaxUInt(pDX, value, 0, 1);
}

// The colour means something only for the two surfaces, the texture mode only for the
// editable patch.
BOOL CConfigDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    const bool colourApplies = ColourApplies(m_pView->m_settings.m_nMode);
    for (int nID : {IDC_MATERIAL_GROUP, IDC_RED_LABEL, IDC_GREEN_LABEL, IDC_BLUE_LABEL, IDC_RED, IDC_BLUE, IDC_GREEN})
        if (CWnd* pItem = GetDlgItem(nID)) pItem->EnableWindow(colourApplies);

    const bool textureApplies = TexModeApplies(m_pView->m_settings.m_nMode);
    for (int nID : {IDC_REPLACE, IDC_MODULATE})
        if (CWnd* pItem = GetDlgItem(nID)) pItem->EnableWindow(textureApplies);

    return TRUE;
}

// Modal dialogs built from the dialog templates among the application's resources.
#pragma once

#include <memory>
#include <vector>

#include "framework/wnd.h"

class CDataExchange;
struct DialogTemplateResource;
namespace fw {
class DialogUnits;
}

class CDialog : public CWnd {
public:
    // Without a parent the dialog is owned by the application's main window.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Builds the dialog's window, runs it modally and destroys the window again. Returns
    // what EndDialog was given, or -1 when the window cannot be made (no such template).
    virtual int DoModal();
    void EndDialog(int nResult);

    // Moves the data between the controls and the members: TRUE saves (and validates),
    // FALSE loads. FALSE is returned when validation stopped the exchange.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Runs before the dialog shows; TRUE gives the focus to the first enabled tab stop.
    virtual BOOL OnInitDialog();


protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    afx_msg virtual void OnOK();
    afx_msg virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

private:
    void CreateItems(const DialogTemplateResource& dialogTemplate, const fw::DialogUnits& units);
    void FocusFirstTabStop(const DialogTemplateResource& dialogTemplate);
    void DestroyItems();

    UINT m_nIDTemplate;
    std::vector<std::unique_ptr<CWnd>> m_items;  // one per control, in template order
};

// Dialog data exchange and validation: members to controls when a dialog opens, controls
// to members (checked) when it is accepted.
#pragma once

#include "framework/afxtypes.h"

class CDialog;
class CWnd;

// Thrown by CDataExchange::Fail to stop an exchange; UpdateData catches it.
class CUserException {};

class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate);

    // The control about to be exchanged; a failure puts the focus back on it.
    CWnd* PrepareCtrl(int nIDC);
    CWnd* PrepareEditCtrl(int nIDC);

    // Puts the focus on the last control exchanged (an edit box with its whole text
    // selected) and stops the exchange. The user has already been told why.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;

private:
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;
};

// An edit box and a float: written with 6 significant digits, read as one number.
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);

// An edit box and a double: written as the shortest text that reads back to the same
// double, read as one number.
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

// The radio group that starts at nIDC and the position of its checked button (-1: none).
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

// The value must lie between minVal and maxVal; NaN does not.
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);

// The value's integer part, truncated toward zero and taken as unsigned, must lie between
// minVal and maxVal. A value without a 32-bit integer part (NaN, an infinity, a magnitude
// of 2^31 or more) fails.
void DDV_MinMaxUInt(CDataExchange* pDX, float value, UINT minVal, UINT maxVal);

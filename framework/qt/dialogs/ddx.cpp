#include "framework/ddx.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <string>

#include "framework/dialog.h"
#include "framework/msgbox.h"
#include "framework/qt/platform/native.h"
#include "framework/rules/dataexchange.h"
#include "framework/text/ddxnumbers.h"
#include "framework/text/trace.h"

namespace {

// The decimal separator the desktop's locale writes, as Qt's own widgets take it.
std::string DecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

// The buttons of the group that starts at nIDFirst, in template order, as the dialog
// grouped them when it built its controls.
QList<QAbstractButton*> RadioGroup(CWnd* first) {
    auto* button = qobject_cast<QAbstractButton*>(first->Native().AsWidget());
    if (!button) return {};
    if (QButtonGroup* group = button->group()) return group->buttons();
    return {button};
}

void SetChecked(QAbstractButton* button, bool checked) {
    // An exclusive group never lets its checked button go; loading may clear them all.
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive) group->setExclusive(false);
    button->setChecked(checked);
    if (exclusive) group->setExclusive(true);
}

}  // namespace

CDataExchange::CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

CWnd* CDataExchange::PrepareCtrl(int nIDC) {
    CWnd* item = m_pDlgWnd->GetDlgItem(nIDC);
    if (!item) {
        TRACE("Error: no data exchange control with ID %d.\n", nIDC);
        throw CUserException();
    }
    m_idLastControl = nIDC;
    m_bEditLastControl = false;
    return item;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC) {
    CWnd* item = PrepareCtrl(nIDC);
    m_bEditLastControl = true;
    return item;
}

void CDataExchange::Fail() {
    if (CWnd* item = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
        QWidget* widget = item->Native().AsWidget();
        widget->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && m_bEditLastControl) edit->selectAll();
    }
    throw CUserException();
}

namespace {

// The edit box of a number: written as format writes it, saved as save reads it.
template <typename Number, typename Write, typename Save>
void ExchangeNumber(CDataExchange* pDX, int nIDC, Number& value, Write format, Save save) {
    auto* edit = qobject_cast<QLineEdit*>(pDX->PrepareEditCtrl(nIDC)->Native().AsWidget());
    if (!edit) {
        TRACE("Error: control %d is not an edit box.\n", nIDC);
        throw CUserException();
    }
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::fromStdString(format(value, DecimalSeparator())));
        return;
    }
    if (const auto prompt = save(edit->text().toUtf8().constData(), DecimalSeparator(), value)) {
        AfxMessageBox(prompt->text.c_str(), prompt->type);
        pDX->Fail();
    }
}

// A value out of range warns when the dialog opens, and stops the exchange as it closes.
void FailOutOfRange(CDataExchange* pDX, const std::optional<fw::Prompt>& prompt) {
    if (!prompt) return;
    if (!pDX->m_bSaveAndValidate) {
        TRACE("%s", "Warning: initial dialog data is out of range.\n");
        return;
    }
    AfxMessageBox(prompt->text.c_str(), prompt->type);
    pDX->Fail();
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
    ExchangeNumber(pDX, nIDC, value, fw::FormatDialogFloat, fw::SaveDialogFloat);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    ExchangeNumber(pDX, nIDC, value, fw::FormatDialogDouble, fw::SaveDialogDouble);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    const QList<QAbstractButton*> buttons = RadioGroup(pDX->PrepareCtrl(nIDC));
    if (!pDX->m_bSaveAndValidate) {
        for (qsizetype i = 0; i < buttons.size(); ++i) SetChecked(buttons[i], i == value);
        return;
    }
    const auto checked = std::find_if(buttons.begin(), buttons.end(), [](auto* b) { return b->isChecked(); });
    value = checked == buttons.end() ? -1 : static_cast<int>(checked - buttons.begin());
}

void DDV_MinMaxUInt(CDataExchange* pDX, float value, UINT minVal, UINT maxVal) {
    FailOutOfRange(pDX, fw::CheckUIntRange(value, minVal, maxVal));
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal) {
    FailOutOfRange(pDX, fw::CheckDoubleRange(value, minVal, maxVal));
}

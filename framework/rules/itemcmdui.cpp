/*
 * Records each update call in m_state for State() to return; a null text is stored as an empty
 * string, which still counts as set.
 */
#include "framework/rules/itemcmdui.h"

namespace fw {

void ItemCmdUI::Enable(BOOL bOn) {
    CCmdUI::Enable(bOn);
    m_state.enabled = bOn != FALSE;
}

void ItemCmdUI::SetCheck(int nCheck) {
    m_state.checkable = true;
    m_state.checked = nCheck != 0;
}

void ItemCmdUI::SetRadio(BOOL bOn) {
    m_state.radio = true;
    m_state.checkable = true;
    m_state.checked = bOn != FALSE;
}

void ItemCmdUI::SetText(const char* lpszText) { m_state.text = lpszText ? lpszText : ""; }

}  // namespace fw

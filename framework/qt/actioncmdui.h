// The command-UI state of one menu item or toolbar button, applied to its action.
#pragma once

#include "framework/qt/private.h"

#include <QAction>

#include "framework/cmdtarget.h"

namespace fw {

class ActionCmdUI : public CCmdUI {
public:
    explicit ActionCmdUI(QAction* action, UINT nID) : m_action(action) { m_nID = nID; }

    void Enable(BOOL bOn) override {
        CCmdUI::Enable(bOn);
        m_action->setEnabled(bOn != FALSE);
    }
    void SetCheck(int nCheck) override {
        m_action->setCheckable(true);
        m_action->setChecked(nCheck != 0);
    }
    void SetText(const char* lpszText) override { m_action->setText(QString::fromUtf8(lpszText)); }

private:
    QAction* m_action;
};

}  // namespace fw

// The command-UI state of one menu item or toolbar button, applied to its action.
#pragma once

#include "framework/qt/private.h"

#include <QAction>

#include "framework/cmdtarget.h"

namespace fw {

inline constexpr char kRadioProperty[] = "fwRadio";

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
    // Marked, so that a reader hears the buttons of one choice as radio buttons.
    void SetRadio(BOOL bOn) override {
        m_action->setProperty(kRadioProperty, true);
        SetCheck(bOn ? 1 : 0);
    }
    void SetText(const char* lpszText) override { m_action->setText(QString::fromUtf8(lpszText)); }

private:
    QAction* m_action;
};

}  // namespace fw

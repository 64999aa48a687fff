// The command-UI state of one menu item or toolbar button (fw::ItemCmdUI), shown on its
// action as each update call sets it.
#pragma once

#include "framework/qt/private.h"

#include <QAction>

#include "framework/rules/itemcmdui.h"

namespace fw {

inline constexpr char kRadioProperty[] = "fwRadio";

class ActionCmdUI : public ItemCmdUI {
public:
    ActionCmdUI(QAction* action, UINT nID) : ItemCmdUI(nID, StateOf(action)), m_action(action) {}

    void Enable(BOOL bOn) override {
        ItemCmdUI::Enable(bOn);
        Show();
    }
    void SetCheck(int nCheck) override {
        ItemCmdUI::SetCheck(nCheck);
        Show();
    }
    void SetRadio(BOOL bOn) override {
        ItemCmdUI::SetRadio(bOn);
        Show();
    }
    void SetText(const char* lpszText) override {
        ItemCmdUI::SetText(lpszText);
        Show();
    }
    using ItemCmdUI::SetText;

private:
    static ItemState StateOf(const QAction* action) {
        return {action->isEnabled(), action->isCheckable(), action->isChecked(),
                action->property(kRadioProperty).toBool(), std::nullopt};
    }
    void Show() const {
        const ItemState& state = State();
        m_action->setEnabled(state.enabled);
        if (state.checkable) {
            m_action->setCheckable(true);
            m_action->setChecked(state.checked);
        }
        // Marked, so that a reader hears the buttons of one choice as radio buttons.
        if (state.radio) m_action->setProperty(kRadioProperty, true);
        if (state.text) m_action->setText(QString::fromStdString(*state.text));
    }

    QAction* m_action;
};

}  // namespace fw

// What the update pass makes of one menu item or toolbar button, as a plain state that the
// framework's Qt side then shows on the item:
// - Enable enables or disables it;
// - SetCheck makes it an item that can be checked, checked for any value but 0;
// - SetRadio does the same and marks it one button of a choice, so that a reader hears it
//   as a radio button;
// - SetText replaces its text.
// An item whose update handler neither enables nor disables it is enabled when a command
// handler exists on the route, and disabled when none does, where the caller asks for that
// (CCmdUI::DoUpdate); otherwise it stays as it was.
#pragma once

#include <optional>
#include <string>

#include "framework/cmdtarget.h"

namespace fw {

struct ItemState {
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    bool radio = false;
    std::optional<std::string> text;  // none: the item keeps its own

    bool operator==(const ItemState&) const = default;
};

class ItemCmdUI : public CCmdUI {
public:
    ItemCmdUI(UINT nID, ItemState state) : m_state(std::move(state)) { m_nID = nID; }

    void Enable(BOOL bOn) override;
    void SetCheck(int nCheck) override;
    void SetRadio(BOOL bOn) override;
    void SetText(const char* lpszText) override;
    using CCmdUI::SetText;

    const ItemState& State() const { return m_state; }

private:
    ItemState m_state;
};

}  // namespace fw

// Objects that receive commands, and the command-UI object of the idle-time update pass.
#pragma once

#include <string>

#include "framework/msgmap.h"
#include "framework/object.h"

class CCmdTarget : public CObject {
public:
    // Handles the command (CN_COMMAND) or its update (CN_UPDATE_COMMAND_UI, pExtra is the
    // CCmdUI*). For CN_COMMAND a non-null pExtra only asks whether a handler exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra);
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Finds the first entry for a window message along the class chain.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
};

// The state of one user-interface item (toolbar button, menu item, status pane) as the
// update handlers set it during the idle pass.
class CCmdUI {
public:
    UINT m_nID = 0;
    bool m_bEnableChanged = false;  // an update handler (or the default rule) called Enable

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(const char* lpszText);
    void SetText(const std::string& text) { SetText(text.c_str()); }

    // Routes the update to the target; an item nobody updates is enabled when a command
    // handler exists on the route, and disabled otherwise when bDisableIfNoHandler is set.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
};

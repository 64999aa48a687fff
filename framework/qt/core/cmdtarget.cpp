/*
 * Looks up handlers in chained message maps and runs commands through them. OnCmdMsg serves three
 * requests with one search: run a command, ask whether it has a handler, or let a handler fill in
 * a CCmdUI. DoUpdate uses the last two to settle whether an item is enabled.
 */
#include "framework/cmdtarget.h"

namespace {

constexpr AFX_MSGMAP_ENTRY kNoEntries[] = {AFX_MSGMAP_ENTRY{}};

// Searches the derived map before its bases, so a derived entry hides a base one for the same
// message; a null pfn ends each table.
const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, UINT message, int nCode, UINT nID) {
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry) {
            if (entry->nMessage != message) continue;
            if (message == WM_COMMAND && (entry->nCode != nCode || entry->nID != nID)) continue;
            return entry;
        }
    }
    return nullptr;
}

}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static constexpr AFX_MSGMAP map{nullptr, kNoEntries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const {
    return FindEntry(GetMessageMap(), message, 0, 0);
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    const AFX_MSGMAP_ENTRY* entry = FindEntry(GetMessageMap(), WM_COMMAND, nCode, nID);
    if (!entry) return FALSE;
    if (nCode == CN_COMMAND && pExtra) return TRUE;  // only asked whether it is handled
    AFX_MSG msg;
    msg.message = WM_COMMAND;
    msg.nID = nID;
    msg.pCmdUI = nCode == CN_UPDATE_COMMAND_UI ? static_cast<CCmdUI*>(pExtra) : nullptr;
    entry->pfn(*this, msg);
    return TRUE;
}

void CCmdUI::Enable(BOOL) { m_bEnableChanged = true; }
void CCmdUI::SetCheck(int) {}
void CCmdUI::SetRadio(BOOL bOn) { SetCheck(bOn ? 1 : 0); }
void CCmdUI::SetText(const char*) {}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
    m_bEnableChanged = false;
    BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    // No update handler called Enable, so the item is enabled exactly when a command handler is
    // found; the probe's non-null address keeps that handler from running.
    if (bDisableIfNoHandler && !m_bEnableChanged) {
        int probe = 0;
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, &probe));
    }
    return handled;
}

// Menus loaded from the menu resources, and a popup menu tracked at a point of the screen:
// its items are commands routed through the frame, brought up to date by their update
// handlers as the menu opens, with their prompts in the status bar while chosen.
#pragma once

#include <vector>

#include "framework/afxtypes.h"

class CWnd;
struct MenuResource;
struct MenuPopupResource;

inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;

class CMenu {
public:
    // False when the resources hold no menu of that id.
    BOOL LoadMenu(UINT nIDResource);
    // The popup at nPos of a loaded menu, or null.
    CMenu* GetSubMenu(int nPos);

    // Opens this popup with its top-left corner at (x, y), screen pixels as ClientToScreen
    // gives them; pWnd is the frame, or a view of it, whose commands the items are. The menu
    // stays up after the call returns: the item chosen later runs as its command, unless its
    // update handler disables it. False for a menu that is no popup, or without a frame.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);

private:
    const MenuPopupResource* m_pPopup = nullptr;
    std::vector<CMenu> m_subMenus;
};

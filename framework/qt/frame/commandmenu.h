// A Qt menu whose items are a frame's commands, filled from a menu resource's popup: the
// main menu's popups and the popup menus tracked in a view are made the same way.
#pragma once

#include "framework/qt/private.h"

#include <QMenu>

class CFrameWnd;
struct MenuPopupResource;

namespace fw {

// Each item runs its command through the frame and shows its prompt while chosen; the items
// take their states from the update handlers as the menu opens, and the message pane goes
// back to its idle text as it closes.
void FillCommandMenu(QMenu* menu, const MenuPopupResource& popup, CFrameWnd* frame);

}  // namespace fw

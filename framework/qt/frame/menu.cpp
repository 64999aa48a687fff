#include "framework/menu.h"

#include <QMenu>

#include "framework/frame.h"
#include "framework/qt/frame/commandmenu.h"
#include "framework/qt/platform/native.h"
#include "framework/resources.h"
#include "framework/view.h"

namespace {

CFrameWnd* CommandFrameOf(CWnd* pWnd) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(pWnd)) return frame;
    if (auto* view = dynamic_cast<CView*>(pWnd)) return view->GetParentFrame();
    return nullptr;
}

}  // namespace

BOOL CMenu::LoadMenu(UINT nIDResource) {
    const MenuResource* menu = fw::FindMenu(nIDResource);
    if (!menu) return FALSE;
    m_subMenus.clear();
    for (const MenuPopupResource& popup : menu->popups) {
        CMenu sub;
        sub.m_pPopup = &popup;
        m_subMenus.push_back(sub);
    }
    return TRUE;
}

CMenu* CMenu::GetSubMenu(int nPos) {
    if (nPos < 0 || static_cast<std::size_t>(nPos) >= m_subMenus.size()) return nullptr;
    return &m_subMenus[static_cast<std::size_t>(nPos)];
}

// The menu belongs to the frame's window and goes once it has closed; Qt's popup keeps the
// event loop the program's own, so its item's command runs as any menu item's does.
BOOL CMenu::TrackPopupMenu(UINT, int x, int y, CWnd* pWnd) {
    CFrameWnd* frame = CommandFrameOf(pWnd);
    QWidget* owner = frame ? frame->Native().AsWidget() : nullptr;
    if (!m_pPopup || !owner) return FALSE;
    auto* menu = new QMenu(QString::fromUtf8(m_pPopup->text), owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fw::FillCommandMenu(menu, *m_pPopup, frame);
    menu->popup(QPoint(x, y) / owner->devicePixelRatioF());
    // The first item that can run is chosen, so that a reader names the menu and the item,
    // the message pane shows its prompt, and Enter runs it.
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled()) {
            menu->setActiveAction(action);
            break;
        }
    return TRUE;
}

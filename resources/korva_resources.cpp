// The program's resources: menu, toolbar and icon here, the other tables beside.
#include "resources/resource.h"
#include "resources/tables.h"

// Pixel art is kept as XPM text so that a diff shows it.
#include "resources/korva.xpm"
#include "resources/toolbar.xpm"

namespace {

const MenuItemResource kFileItems[] = {{"E&xit", ID_APP_EXIT}};
const MenuItemResource kViewItems[] = {{"&Toolbar", ID_VIEW_TOOLBAR}, {"&Status Bar", ID_VIEW_STATUS_BAR}};
const MenuItemResource kHelpItems[] = {{"Help", ID_HELP}, {nullptr, 0}, {"&About Korva", ID_APP_ABOUT}};
const MenuPopupResource kMainPopups[] = {{"&File", kFileItems}, {"&View", kViewItems}, {"&Help", kHelpItems}};
// The view's own menu, opened by the right button, the Menu key or Shift+F10.
const MenuItemResource kViewPopupItems[] = {
    {"&Undo\tCtrl+Z", ID_EDIT_UNDO},
    {"&Redo\tCtrl+Y", ID_EDIT_REDO},
    {nullptr, 0},
    {"&Copy\tCtrl+C", ID_EDIT_COPY},
    {"&Paste\tCtrl+V", ID_EDIT_PASTE},
    {nullptr, 0},
    {"Control Point C&oordinates...\tF2", ID_CONTROL_POINT_COORDINATES},
};
const MenuPopupResource kViewPopup[] = {{"View", kViewPopupItems}};
const MenuResource kMenus[] = {{IDR_MAINFRAME, kMainPopups}, {IDR_VIEW_POPUP, kViewPopup}};

const UINT kToolBarButtons[] = {
    ID_APP_ABOUT, ID_ARROW,   ID_ADD_POINT, ID_SHOW_CYLINDER, ID_SHOW_SURFACE,
    ID_PLANE_PATCH, ID_ROTATE, ID_ENLARGE, ID_SHRINK, ID_CONFIGURATION,
    ID_SHADE, ID_RESTORE, ID_DRAG_CONTROL_POINTS, ID_SHOW_CONTROL_POINTS, ID_TEXTURE,
};
// The arrow has no tooltip by design; a screen reader still says what it does.
const StringResource kUntippedButtonNames[] = {{ID_ARROW, "arrow: show nothing"}};
const ToolBarResource kToolBars[] = {{IDR_MAINFRAME, 18, 18, kToolBarButtons, toolbar_xpm, kUntippedButtonNames}};

const IconResource kIcons[] = {{IDR_MAINFRAME, korva_xpm}};

}  // namespace

const ResourceBundle& AfxGetResourceBundle() {
    static const ResourceBundle bundle{kMenus, kToolBars, kStringTable, kAcceleratorTables, kIcons, kDialogTemplates};
    return bundle;
}

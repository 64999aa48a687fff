// The string table. A command's string is its status-bar prompt, a line feed and its
// tooltip; the tooltips are shown exactly as written here, leading spaces included.
#include "resources/resource.h"
#include "resources/tables.h"

namespace {

// Shared by the sixteen recent-document rows, ID_FILE_MRU_FILE1 + 0 to + 15, so one edit here
// changes the prompt of them all. It holds no line feed and so gives a prompt without a tooltip
// part. A longer list of recent documents would need further rows below, one for each id.
const char kOpenRecent[] = "Open this document";

// Not every id here is a command's. For a command the line feed parts the two halves: ID_SHADE
// gives the prompt "Shade" and the tooltip "shade". The IDR_MAINFRAME text is instead seven fields
// split by six line feeds, of which the second, fourth and fifth are empty; a field is known by
// its position, so dropping an empty one would shift those after it. The indicator and AFX_IDS
// texts are plain, with no line feed. ID_ARROW has no row: its spoken name stands in the toolbar's
// table, and a tooltip half here would go against that.
const StringResource kStrings[] = {
    {ID_STATUS_TEXT, " "},
    {IDR_MAINFRAME, "fenlow\n\nFenlow\n\n\nFenlow.Document\nFenlow Document"},

    {ID_ADD_POINT, "Add three dimensional point by click\nadd point"},
    {ID_ROTATE, "Enable rotate by drag mouse in client area\n rotate"},
    {ID_ENLARGE, "Enlarge\n enlarge"},
    {ID_SHRINK, "Shrink\nshink"},
    {ID_CONFIGURATION, "Change configuration (surface color,illumination)\nconfiguration"},
    {ID_RESTORE, "Restore original orientation\n restore"},
    {ID_SHOW_SURFACE, "Show a bezier surface\ndraw a surface"},
    {ID_SHOW_CYLINDER, "Show a cylinder like surface\n show a surface"},
    {ID_SHADE, "Shade\nshade"},
    {ID_DRAG_CONTROL_POINTS, "Enable drag control points\nEnable drag control points"},
    {ID_SHOW_CONTROL_POINTS, "Show control points of bezier surface\n show control points"},
    {ID_PLANE_PATCH, "Draw a wireframe plane bezier surface\n draw a bezier surface"},
    {ID_TEXTURE, "Apply texture mapping\ntexture mapping"},
    {ID_CONTROL_POINT_COORDINATES, "Set the selected control point's X, Y and Z exactly\nControl point coordinates"},

    {AFX_IDS_APP_TITLE, "Korva"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},

    // The framework's own commands; nothing in this program shows most of them.
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open a document that already exists\nOpen"},
    {ID_FILE_CLOSE, "Close the active document\nClose"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active document under a new name\nSave As"},
    {ID_FILE_PAGE_SETUP, "Change the page layout for printing\nPage Setup"},
    {ID_FILE_PRINT_SETUP, "Choose a printer and its options\nPrint Setup"},
    {ID_FILE_PRINT, "Print the active document\nPrint"},
    {ID_FILE_PRINT_PREVIEW, "Show whole pages as they will print\nPrint Preview"},
    {ID_FILE_MRU_FILE1 + 0, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 1, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 2, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 3, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 4, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 5, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 6, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 7, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 8, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 9, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 10, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 11, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 12, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 13, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 14, kOpenRecent},
    {ID_FILE_MRU_FILE1 + 15, kOpenRecent},
    {ID_EDIT_CLEAR, "Erase the selection\nErase"},
    {ID_EDIT_CLEAR_ALL, "Erase everything\nErase All"},
    {ID_EDIT_COPY, "Copy the selection to the clipboard\nCopy"},
    {ID_EDIT_CUT, "Move the selection to the clipboard\nCut"},
    {ID_EDIT_FIND, "Find the given text\nFind"},
    {ID_EDIT_PASTE, "Insert what the clipboard holds\nPaste"},
    {ID_EDIT_REPEAT, "Do the last action again\nRepeat"},
    {ID_EDIT_REPLACE, "Replace the given text with other text\nReplace"},
    {ID_EDIT_SELECT_ALL, "Select the whole document\nSelect All"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_EDIT_REDO, "Redo the action last undone\nRedo"},
    {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit"},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_NEXT_PANE, "Move to the next pane of the window\nNext Pane"},
    {ID_PREV_PANE, "Move to the previous pane of the window\nPrevious Pane"},
    {ID_INDICATOR_EXT, "EXT"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_INDICATOR_OVR, "OVR"},
    {ID_INDICATOR_REC, "REC"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
};

}  // namespace

// Views the whole array and takes the length from its type, so a new row needs no count changed
// here. The span owns nothing and relies on kStrings having static storage. The extern declaration
// in resources/tables.h gives this const external linkage; without that include it would be local
// to this file and the resource bundle could not link to it.
const std::span<const StringResource> kStringTable = kStrings;

// Plain types and constants that the application code names the way its design does.
#pragma once

#include <cstdint>

using BOOL = int;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using SHORT = std::int16_t;
using BYTE = std::uint8_t;
using LONG = long;
using LRESULT = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using DWORD_PTR = std::uintptr_t;

#ifndef TRUE
// Guarded, since another header may have defined the macro already.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// A default point is the origin, and two points are equal when both coordinates are.
struct CPoint {
    int x = 0;
    int y = 0;
    CPoint() = default;
    CPoint(int px, int py) : x(px), y(py) {}
    bool operator==(const CPoint&) const = default;
};

// CRect(0, 0, 10, 10) contains (9, 9) but not (10, 9). A default rectangle, or one whose edges are
// reversed, contains no point.
struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    CRect() = default;
    CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    // The right and bottom edges lie outside the rectangle.
    bool PtInRect(CPoint point) const { return point.x >= left && point.x < right && point.y >= top && point.y < bottom; }
};

// Declared only, which is enough for the pointer below and keeps this header free of the
// framework's classes.
class CWnd;

struct CREATESTRUCT {
    DWORD style = 0;
    DWORD dwExStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    CWnd* pParent = nullptr;
    UINT nID = 0;
    void* lpCreateParams = nullptr;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Window styles.
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
// The top bit: it fits DWORD because that is unsigned, and would be negative in a signed 32-bit
// integer.
inline constexpr DWORD WS_POPUP = 0x80000000;
// Two bits, one of them WS_BORDER, so a test for a caption must compare the masked value with
// WS_CAPTION; a nonzero result may mean a border alone.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
// This bit and WS_TABSTOP are also set in WS_OVERLAPPEDWINDOW: they mean grouping and tab stops on
// a dialog's controls only, not on a top-level window.
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
inline constexpr DWORD DS_MODALFRAME = 0x80;
inline constexpr DWORD DS_SETFONT = 0x40;
// The same value as DS_MODALFRAME. The low bits of a style depend on the kind of window, so the
// two are told apart by whether a dialog or an edit box carries them.
inline constexpr DWORD ES_AUTOHSCROLL = 0x80;

// Control-bar styles.
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
// The mask of the four sides: 0x1000 + 0x2000 + 0x4000 + 0x8000 = 0xF000.
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
// Shares a bit with WS_CAPTION, so a bar's style must not be tested for a caption by a nonzero
// mask.
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;
// The border goes on the edge opposite the aligned side, towards the middle of the frame: 0x2000 |
// 0x0800 = 0x2800 here, and 0x8000 | 0x0200 = 0x8200 for the bottom.
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
// Equal to CBRS_BORDER_BOTTOM, so it belongs in CreateEx's dwCtrlStyle and not among the bar
// styles in dwStyle.
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;
inline constexpr UINT SBPS_NORMAL = 0;

// Window messages the framework dispatches through message maps.
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_CONTEXTMENU = 0x007B;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_QUERYNEWPALETTE = 0x030F;
inline constexpr UINT WM_PALETTECHANGED = 0x0311;

// Command notification codes used while routing.
inline constexpr int CN_COMMAND = 0;
// With this code OnCmdMsg's pExtra is a CCmdUI*; with CN_COMMAND a non-null pExtra only asks for a
// handler, so the two must not be mixed up.
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

// Control-bar and pane ids.
inline constexpr UINT ID_SEPARATOR = 0;
// The toolbar's and status bar's window ids equal ID_VIEW_TOOLBAR and ID_VIEW_STATUS_BAR below, so
// one number names both a bar and its command; change them in pairs.
inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
inline constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
inline constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

// Standard command ids.
inline constexpr UINT ID_FILE_NEW = 0xE100;
inline constexpr UINT ID_FILE_OPEN = 0xE101;
inline constexpr UINT ID_FILE_CLOSE = 0xE102;
inline constexpr UINT ID_FILE_SAVE = 0xE103;
inline constexpr UINT ID_FILE_SAVE_AS = 0xE104;
inline constexpr UINT ID_FILE_PAGE_SETUP = 0xE105;
inline constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;
inline constexpr UINT ID_FILE_PRINT = 0xE107;
inline constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;
// The sixteen ids run from 0xE110 to 0xE11F and end just before ID_EDIT_CLEAR at 0xE120, so the
// range cannot grow without a clash.
inline constexpr UINT ID_FILE_MRU_FILE1 = 0xE110;  // up to ID_FILE_MRU_FILE1 + 15
inline constexpr UINT ID_EDIT_CLEAR = 0xE120;
inline constexpr UINT ID_EDIT_CLEAR_ALL = 0xE121;
inline constexpr UINT ID_EDIT_COPY = 0xE122;
inline constexpr UINT ID_EDIT_CUT = 0xE123;
inline constexpr UINT ID_EDIT_FIND = 0xE124;
inline constexpr UINT ID_EDIT_PASTE = 0xE125;
inline constexpr UINT ID_EDIT_REPEAT = 0xE128;
inline constexpr UINT ID_EDIT_REPLACE = 0xE129;
inline constexpr UINT ID_EDIT_SELECT_ALL = 0xE12A;
inline constexpr UINT ID_EDIT_UNDO = 0xE12B;
inline constexpr UINT ID_EDIT_REDO = 0xE12C;
inline constexpr UINT ID_WINDOW_SPLIT = 0xE135;
inline constexpr UINT ID_APP_ABOUT = 0xE140;
inline constexpr UINT ID_APP_EXIT = 0xE141;
inline constexpr UINT ID_HELP = 0xE146;
inline constexpr UINT ID_NEXT_PANE = 0xE150;
inline constexpr UINT ID_PREV_PANE = 0xE151;
inline constexpr UINT ID_INDICATOR_EXT = 0xE700;
inline constexpr UINT ID_INDICATOR_CAPS = 0xE701;
inline constexpr UINT ID_INDICATOR_NUM = 0xE702;
inline constexpr UINT ID_INDICATOR_SCRL = 0xE703;
inline constexpr UINT ID_INDICATOR_OVR = 0xE704;
inline constexpr UINT ID_INDICATOR_REC = 0xE705;
inline constexpr UINT ID_VIEW_TOOLBAR = 0xE800;
inline constexpr UINT ID_VIEW_STATUS_BAR = 0xE801;

// Standard framework strings.
inline constexpr UINT AFX_IDS_APP_TITLE = 0xE000;
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;

// Dialog results and message-box flags.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
// Zero, so it cannot be found with a bit test; it is what remains when no other button flag is
// given.
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
// The icons are values of one field, not separate bits: 0x30 is also 0x10 | 0x20. Compare the
// masked field as a whole, or an exclamation passes for a stop sign.
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONINFORMATION = 0x40;

// Help commands.
inline constexpr UINT HELP_CONTEXT = 0x1;
inline constexpr UINT HELP_CONTENTS = 0x3;

// Window-class slots.
inline constexpr int GCL_HCURSOR = -12;

// Message maps: tables that bind command ids and window messages to member handlers.
#pragma once

#include "framework/afxtypes.h"

// Builds constant tables, one per class, that tie a command id or window message to a small
// function calling a member handler. Each table leads to its base class's table through a function
// pointer, so a search can begin at the object's most derived class, which the virtual
// GetMessageMap gives, and go on through its bases. The caller fills an AFX_MSG, and the matching
// entry unpacks from it just what its handler takes.
class CCmdTarget;
class CCmdUI;
class CDC;

// Everything a mapped handler may receive; each message fills the fields it carries.
struct AFX_MSG {
    UINT message = 0;
    UINT nID = 0;
    UINT nFlags = 0;
    UINT nChar = 0;    // WM_KEYDOWN: the virtual key
    UINT nRepCnt = 0;  // WM_KEYDOWN: presses this message stands for
    UINT nType = 0;
    CPoint point;
    int cx = 0;
    int cy = 0;
    CCmdUI* pCmdUI = nullptr;
    LPCREATESTRUCT lpcs = nullptr;
    CWnd* pWnd = nullptr;
    CDC* pDC = nullptr;
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage = 0;  // WM_COMMAND for commands and their update handlers
    int nCode = 0;      // CN_COMMAND or CN_UPDATE_COMMAND_UI with WM_COMMAND
    UINT nID = 0;
    // A plain function pointer, to which a lambda without captures converts, so that entries can
    // stand in a constexpr array. Null marks the end of a table.
    LRESULT (*pfn)(CCmdTarget&, const AFX_MSG&) = nullptr;
};

struct AFX_MSGMAP {
    // A function rather than the table itself, because the base's table is a static local of its
    // GetThisMessageMap and cannot be named from outside.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;  // ends with an entry whose handler is empty
};

// The static function gives the map of this very class, for derived maps to link to; the virtual
// one gives the map of the object's actual class. The macro ends in public access, so a class must
// state its own access for whatever follows.
#define DECLARE_MESSAGE_MAP()                                \
protected:                                                   \
    static const ::AFX_MSGMAP* GetThisMessageMap();          \
                                                             \
public:                                                      \
    const ::AFX_MSGMAP* GetMessageMap() const override;

// Opens a function body and an array that END_MESSAGE_MAP closes, so only entry macros belong
// between the two. ThisClass and TheBaseClass carry the class names to the macros that follow.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                            \
    const ::AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }   \
    const ::AFX_MSGMAP* theClass::GetThisMessageMap() {                                   \
        using ThisClass [[maybe_unused]] = theClass;                                      \
        using TheBaseClass = baseClass;                                                   \
        static constexpr ::AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                         \
    ::AFX_MSGMAP_ENTRY{} };                                                       \
        static constexpr ::AFX_MSGMAP map{&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                              \
    }

// The cast is unchecked, so an entry may run only on an object of the class that owns the map, or
// of one derived from it.
#define AFX_TARGET static_cast<ThisClass&>(target)

#define ON_COMMAND(id, memberFxn)                                            \
    ::AFX_MSGMAP_ENTRY{WM_COMMAND, CN_COMMAND, (id),                         \
                       [](CCmdTarget& target, const ::AFX_MSG&) -> LRESULT { \
                           AFX_TARGET.memberFxn();                           \
                           return 0;                                         \
                       }},

// Has the same nMessage as ON_COMMAND and often the same id, so only nCode tells a command from
// its update handler.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                      \
    ::AFX_MSGMAP_ENTRY{WM_COMMAND, CN_UPDATE_COMMAND_UI, (id),                   \
                       [](CCmdTarget& target, const ::AFX_MSG& msg) -> LRESULT { \
                           AFX_TARGET.memberFxn(msg.pCmdUI);                     \
                           return 0;                                             \
                       }},

// The call expression is pasted into the lambda and must yield the LRESULT. A handler whose result
// does not matter is written as (handler, 0), and the outer parentheses keep that comma from
// splitting the macro's arguments.
#define AFX_ON_MESSAGE(message, call)                                            \
    ::AFX_MSGMAP_ENTRY{(message), 0, 0,                                          \
                       [](CCmdTarget& target, const ::AFX_MSG& msg) -> LRESULT { \
                           (void)msg;                                            \
                           return call;                                          \
                       }},

#define ON_WM_CREATE() AFX_ON_MESSAGE(WM_CREATE, AFX_TARGET.OnCreate(msg.lpcs))
#define ON_WM_DESTROY() AFX_ON_MESSAGE(WM_DESTROY, (AFX_TARGET.OnDestroy(), 0))
#define ON_WM_SIZE() AFX_ON_MESSAGE(WM_SIZE, (AFX_TARGET.OnSize(msg.nType, msg.cx, msg.cy), 0))
#define ON_WM_ERASEBKGND() AFX_ON_MESSAGE(WM_ERASEBKGND, AFX_TARGET.OnEraseBkgnd(msg.pDC))
#define ON_WM_KEYDOWN() AFX_ON_MESSAGE(WM_KEYDOWN, (AFX_TARGET.OnKeyDown(msg.nChar, msg.nRepCnt, msg.nFlags), 0))
#define ON_WM_MOUSEMOVE() \
    AFX_ON_MESSAGE(WM_MOUSEMOVE, (AFX_TARGET.OnMouseMove(msg.nFlags, msg.point), 0))
#define ON_WM_LBUTTONDOWN() \
    AFX_ON_MESSAGE(WM_LBUTTONDOWN, (AFX_TARGET.OnLButtonDown(msg.nFlags, msg.point), 0))
#define ON_WM_LBUTTONUP() \
    AFX_ON_MESSAGE(WM_LBUTTONUP, (AFX_TARGET.OnLButtonUp(msg.nFlags, msg.point), 0))
#define ON_WM_LBUTTONDBLCLK() AFX_ON_MESSAGE(WM_LBUTTONDBLCLK, (AFX_TARGET.OnLButtonDblClk(msg.nFlags, msg.point), 0))
// The point is on the screen, or (-1, -1) when a key asked for the menu.
#define ON_WM_CONTEXTMENU() AFX_ON_MESSAGE(WM_CONTEXTMENU, (AFX_TARGET.OnContextMenu(msg.pWnd, msg.point), 0))
#define ON_WM_PALETTECHANGED() \
    AFX_ON_MESSAGE(WM_PALETTECHANGED, (AFX_TARGET.OnPaletteChanged(msg.pWnd), 0))
#define ON_WM_QUERYNEWPALETTE() \
    AFX_ON_MESSAGE(WM_QUERYNEWPALETTE, AFX_TARGET.OnQueryNewPalette())

#define afx_msg

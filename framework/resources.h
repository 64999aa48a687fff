// The shapes of the resource tables that an application links in: menus, toolbars with
// their bitmaps, strings, accelerators, icons and dialog templates.
#pragma once

#include <span>
#include <string_view>

#include "framework/afxtypes.h"

struct MenuItemResource {
    const char* text;  // nullptr marks a separator
    UINT nID;
};

struct MenuPopupResource {
    const char* text;
    std::span<const MenuItemResource> items;
};

struct MenuResource {
    UINT nID;
    std::span<const MenuPopupResource> popups;
};

struct StringResource {
    UINT nID;
    const char* text;
};

struct ToolBarResource {
    UINT nID;
    int nButtonWidth;
    int nButtonHeight;
    std::span<const UINT> buttons;  // command ids, left to right; images in the same order
    const char* const* bitmapXpm;   // all images side by side
    // What a screen reader calls a button whose command has no string, and so no tooltip
    // to take its name from.
    std::span<const StringResource> untippedNames = {};
};

// Accelerator flags and virtual keys.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;
inline constexpr WORD VK_BACK = 0x08;
inline constexpr WORD VK_INSERT = 0x2D;
inline constexpr WORD VK_DELETE = 0x2E;
inline constexpr WORD VK_F1 = 0x70;
inline constexpr WORD VK_F6 = 0x75;
inline constexpr WORD VK_F24 = 0x87;

struct AcceleratorResource {
    BYTE fVirt;
    WORD key;  // a virtual key: 'A'..'Z', '0'..'9' or a VK_ code
    UINT cmd;
};

struct AcceleratorTableResource {
    UINT nID;
    std::span<const AcceleratorResource> entries;
};

struct IconResource {
    UINT nID;
    const char* const* xpm;
};

enum class DialogControlKind { PushButton, DefPushButton, GroupBox, EditText, LText, Icon, AutoRadioButton };

struct DialogControlResource {
    DialogControlKind kind;
    int nID;            // -1 for controls without an id
    const char* text;   // for icons, the icon's resource id in decimal
    int x, y, cx, cy;   // dialog units
    DWORD style;        // WS_TABSTOP, WS_GROUP, WS_DISABLED, WS_BORDER, ES_AUTOHSCROLL
};

struct DialogTemplateResource {
    UINT nID;
    int cx, cy;  // dialog units
    const char* caption;
    const char* fontName;
    int fontPointSize;
    DWORD style;
    std::span<const DialogControlResource> controls;
};

struct ResourceBundle {
    std::span<const MenuResource> menus;
    std::span<const ToolBarResource> toolbars;
    std::span<const StringResource> strings;
    std::span<const AcceleratorTableResource> accelerators;
    std::span<const IconResource> icons;
    std::span<const DialogTemplateResource> dialogs;
};

// Defined by the application: its resources, linked into the program as on the original
// platform.
const ResourceBundle& AfxGetResourceBundle();

namespace fw {
const MenuResource* FindMenu(UINT nID);
const ToolBarResource* FindToolBar(UINT nID);
const AcceleratorTableResource* FindAccelerators(UINT nID);
const IconResource* FindIcon(UINT nID);
const DialogTemplateResource* FindDialog(UINT nID);
}  // namespace fw

// Loads string nID into text; false when the table has no such string.
bool AfxLoadString(UINT nID, const char*& text);

namespace fw {
// Field index (from 0) of a string whose fields are separated by newlines, such as a
// command's "prompt\ntip"; empty when the string has fewer fields.
std::string_view StringField(std::string_view text, int index);
}  // namespace fw

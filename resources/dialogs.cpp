// Dialog templates; positions and sizes in dialog units.
#include "resources/resource.h"
#include "resources/tables.h"

namespace {

// DS_SETFONT goes with the font name and size that each entry of kDialogs gives. Dialog units are
// measured from that font, so changing it rescales every position and size in the templates.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// ES_AUTOHSCROLL lets a number longer than its box scroll instead of stopping at the edge.
// ES_NUMBER is left out because it would refuse the sign and the decimal separator.
constexpr DWORD kNumberBox = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

using enum DialogControlKind;

// Light intensities and texture mode on the left, the material colour on the right.
const DialogControlResource kConfigControls[] = {
    {DefPushButton, IDOK, "OK", 38, 122, 50, 14, WS_TABSTOP},
    {PushButton, IDCANCEL, "Cancel", 133, 122, 50, 14, WS_TABSTOP},
    {GroupBox, -1, "Light0 Intensity", 7, 18, 101, 50, 0},
    {GroupBox, IDC_MATERIAL_GROUP, "Material Color", 121, 25, 95, 82, 0},
    {EditText, IDC_AMBIENT, "", 60, 30, 40, 14, kNumberBox},
    {LText, -1, "Ambient(0-1):", 13, 31, 42, 8, 0},
    {EditText, IDC_RED, "", 166, 40, 40, 14, kNumberBox | WS_DISABLED},
    {LText, IDC_RED_LABEL, "R(0-1):", 133, 41, 22, 8, WS_DISABLED},
    {EditText, IDC_GREEN, "", 166, 62, 40, 14, kNumberBox},
    {LText, IDC_GREEN_LABEL, "G(0-1):", 133, 64, 22, 8, 0},
    {EditText, IDC_BLUE, "", 167, 85, 40, 14, kNumberBox},
    {LText, IDC_BLUE_LABEL, "B(0-1):", 134, 84, 22, 8, 0},
    {EditText, IDC_DIFFUSE, "", 60, 50, 40, 14, kNumberBox},
    {LText, -1, "Diffuse(0-1):", 13, 52, 39, 8, 0},
    {GroupBox, -1, "Texture Mode", 7, 78, 101, 33, 0},
    {AutoRadioButton, IDC_REPLACE, "Replace", 13, 94, 43, 10, WS_GROUP},
    {AutoRadioButton, IDC_MODULATE, "Modulate", 63, 94, 45, 10, 0},
};

// The selected control point's place, typed; its row and column are set as it opens.
const DialogControlResource kControlPointControls[] = {
    {LText, IDC_POINT_INDEX, "", 7, 7, 130, 8, 0},
    {LText, -1, "X:", 7, 24, 12, 8, 0},
    {EditText, IDC_POINT_X, "", 22, 22, 70, 14, kNumberBox},
    {LText, -1, "Y:", 7, 42, 12, 8, 0},
    {EditText, IDC_POINT_Y, "", 22, 40, 70, 14, kNumberBox},
    {LText, -1, "Z:", 7, 60, 12, 8, 0},
    {EditText, IDC_POINT_Z, "", 22, 58, 70, 14, kNumberBox},
    {DefPushButton, IDOK, "OK", 104, 22, 50, 14, WS_TABSTOP},
    {PushButton, IDCANCEL, "Cancel", 104, 40, 50, 14, WS_TABSTOP},
};

// Icon 128, the application's own.
const DialogControlResource kAboutControls[] = {
    {Icon, -1, "128", 11, 17, 20, 20, 0},
    {LText, -1, "Korva Version " KORVA_VERSION, 7, 43, 71, 8, 0},
    {DefPushButton, IDOK, "OK", 172, 69, 50, 14, WS_TABSTOP},
    {LText, -1, "Surface rendering with OpenGL", 96, 28, 99, 11, 0},
};

// Each entry gives the id, width, height, caption, font, style and controls. Controls must fit the
// size given: in IDD_CONFIG the colour group ends at 121 + 95 = 216 of 223 units. Labels and
// frames that need no lookup share the id -1, while a control that code must find needs its own.
// WS_GROUP on IDC_REPLACE starts the radio group, and IDC_MODULATE joins it by following without
// that flag.
const DialogTemplateResource kDialogs[] = {
    {IDD_ABOUTBOX, 235, 90, "About fenlow", "MS Sans Serif", 8, kDialogStyle, kAboutControls},
    {IDD_CONFIG, 223, 166, "Dialog", "MS Sans Serif", 8, kDialogStyle, kConfigControls},
    {IDD_CONTROL_POINT, 161, 80, "Control Point", "MS Sans Serif", 8, kDialogStyle, kControlPointControls},
};

}  // namespace

// The span refers to kDialogs and, through it, to the control arrays above, so all of them need
// static storage.
const std::span<const DialogTemplateResource> kDialogTemplates{kDialogs};

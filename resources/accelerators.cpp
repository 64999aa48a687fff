// The accelerator table.
#include "resources/resource.h"
#include "resources/tables.h"

namespace {

// With FVIRTKEY a letter is a virtual-key code, which equals its capital in ASCII, so letters must
// be written as capitals. Undo, cut, copy, paste and redo have two chords each. Ctrl+Z and
// Ctrl+Shift+Z differ only in FSHIFT, so the modifiers decide between undo and redo.
const AcceleratorResource kMainAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
    {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
    {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {FVIRTKEY, VK_F6, ID_NEXT_PANE},
    {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
    {FVIRTKEY | FCONTROL, 'Y', ID_EDIT_REDO},
    {FVIRTKEY | FCONTROL | FSHIFT, 'Z', ID_EDIT_REDO},
};

const AcceleratorTableResource kTables[] = {{IDR_MAINFRAME, kMainAccelerators}};

}  // namespace

// Only a view of kTables, whose static storage keeps it valid.
const std::span<const AcceleratorTableResource> kAcceleratorTables = kTables;

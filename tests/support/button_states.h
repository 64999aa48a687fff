// The toolbar's states spelt as the command tables write them, one letter a button: the
// table of the rules and the live rows of the real window read the same strings.
#pragma once

#include <string>

#include "framework/afxtypes.h"
#include "resources/resource.h"
#include "view/viewrules.h"

inline constexpr UINT kSpeltButtons[] = {ID_ARROW,   ID_ADD_POINT, ID_SHOW_CYLINDER, ID_SHOW_SURFACE, ID_PLANE_PATCH,
                                         ID_ROTATE,  ID_ENLARGE,   ID_SHRINK,        ID_SHADE,        ID_TEXTURE,
                                         ID_SHOW_CONTROL_POINTS,   ID_DRAG_CONTROL_POINTS,            ID_RESTORE};

// One letter per button above, from stateOf(id): E enabled, C enabled and checked,
// d disabled, x disabled but checked.
template <typename StateOf>
std::string SpellButtonStates(StateOf stateOf) {
    std::string states;
    for (UINT id : kSpeltButtons) {
        const CommandState state = stateOf(id);
        states += state.bEnabled ? (state.bChecked ? 'C' : 'E') : (state.bChecked ? 'x' : 'd');
    }
    return states;
}

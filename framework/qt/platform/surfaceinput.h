// A Wayland surface that takes no input: the pointer's events land on the surface beneath
// it, and a click there never moves the keyboard to it.
#pragma once

#include "framework/qt/private.h"

class QWindow;

namespace fw {

// Whether the window's surface now refuses input; false where there is no Wayland surface.
bool RefuseSurfaceInput(QWindow* window);

}  // namespace fw

// A new frame opens inside the work area of its screen. Framework sources only.
#pragma once

#include "framework/qt/private.h"

class QWidget;

namespace fw {

// Shrinks a top-level window that is about to show for the first time to the available
// geometry of its screen, and keeps it inside: at a high scale the default size can be
// larger than the screen, leaving the caption's buttons and the status bar out of reach.
// Once the window manager has framed and placed it, the window and the frame around it are
// fitted where the manager put them, if they do not fit already. A window that fits is left
// as it is.
void FitInWorkArea(QWidget* window);

}  // namespace fw

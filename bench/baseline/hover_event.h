// One hover over the patch as the program handles a mouse message, without the program:
// bind the context, the pick's projections, release the context.
#pragma once

#include "baseline/bare_gl_window.h"
#include "baseline/scenes.h"

namespace baseline {

// Returns how many points project.
int HoverEvent(BareGlWindow& window, const SceneData& data);

}  // namespace baseline

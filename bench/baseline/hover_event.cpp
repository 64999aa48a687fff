/*
 * Runs the control-point projections between binding and releasing the context whose matrices they
 * read.
 */
#include "baseline/hover_event.h"

namespace baseline {

int HoverEvent(BareGlWindow& window, const SceneData& data) {
    window.MakeCurrent();
    const int projected = ProjectControlPoints(data);
    window.Release();
    return projected;
}

}  // namespace baseline

#include <GL/gl.h>
#include <GL/glu.h>

#include "scene/bezierpatch.h"
#include "scene/pixelscale.h"
#include "scene/windowtransform.h"

namespace {

// A control point is under the cursor within this squared distance, in logical pixels.
constexpr double kPickRadiusSquared = 2.0;

}  // namespace

bool CBezierPatch::PickControlPoint(int x, int y) {
    // Zeroed once, not for every point: a hover runs this loop, and the reads fill it anew.
    WindowTransform t{};
    const double scale = CurrentPixelScale();
    const double reachSquared = kPickRadiusSquared * scale * scale;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            ReadWindowTransform(t);

            const double* point = m_ctrl[row][col];
            GLdouble wx = 0.0, wy = 0.0, wz = 0.0;
            // A point that does not project has no window position to be under the cursor.
            if (gluProject(point[0], point[1], point[2], t.modelview, t.projection, t.viewport, &wx, &wy,
                           &wz) == GL_FALSE)
                continue;
            m_pickDepth = wz;

            const int yWindow = t.viewport[3] - y - 1;
            const double dx = wx - x;
            const double dy = wy - yWindow;
            if (dx * dx + dy * dy < reachSquared) {
                // A point whose window position cannot be carried back has no world
                // position to drag from, so it cannot be picked.
                GLdouble world[3];
                if (gluUnProject(wx, wy, wz, t.modelview, t.projection, t.viewport, &world[0], &world[1],
                                 &world[2]) == GL_FALSE)
                    continue;
                m_nPickRow = row;
                m_nPickCol = col;
                m_bPicked = true;
                for (int k = 0; k < 3; ++k) m_pickWorld[k] = world[k];
                return true;
            }
        }
    }
    m_bPicked = false;
    return false;
}

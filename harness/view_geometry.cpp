/*
 * Projects scene points to client pixels and back with GLU, reading the view's transform afresh on
 * each call.
 */
#include "harness/view_geometry.h"

#include <GL/glu.h>

#include "harness/korva_session.h"

QPointF ClientPositionOf(const KorvaSession& korva, const double* object) {
    const WindowTransform t = korva.Transform();
    GLdouble wx = 0.0, wy = 0.0, wz = 0.0;
    gluProject(object[0], object[1], object[2], t.modelview, t.projection, t.viewport, &wx, &wy, &wz);
    // OpenGL counts y from the bottom: in a viewport 600 high, wy 0 becomes 599. ObjectAt() undoes
    // the same flip.
    return {wx, t.viewport[3] - 1 - wy};
}

std::array<double, 3> ObjectAt(const KorvaSession& korva, QPointF client, double depth) {
    const WindowTransform t = korva.Transform();
    std::array<double, 3> object{};
    gluUnProject(client.x(), t.viewport[3] - 1 - client.y(), depth, t.modelview, t.projection, t.viewport,
                 &object[0], &object[1], &object[2]);
    return object;
}

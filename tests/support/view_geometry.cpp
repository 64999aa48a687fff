/*
 * Converts between object space and client positions with the view's own matrices. Both directions
 * read them afresh through Read, then leave the arithmetic to GLU, which needs no current context.
 */
#include "support/view_geometry.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "support/korva_session.h"

namespace {

struct ViewMatrices {
    GLint viewport[4];
    GLdouble modelview[16];
    GLdouble projection[16];
};

ViewMatrices Read(const KorvaSession& korva) {
    ViewMatrices m{};
    korva.WithContext([&] {
        glGetIntegerv(GL_VIEWPORT, m.viewport);
        glGetDoublev(GL_MODELVIEW_MATRIX, m.modelview);
        glGetDoublev(GL_PROJECTION_MATRIX, m.projection);
    });
    return m;
}

}  // namespace

QPointF ClientPositionOf(const KorvaSession& korva, const double* object) {
    const ViewMatrices m = Read(korva);
    GLdouble wx = 0.0, wy = 0.0, wz = 0.0;
    gluProject(object[0], object[1], object[2], m.modelview, m.projection, m.viewport, &wx, &wy, &wz);
    // OpenGL counts rows from the bottom, the client from the top: at height 400, wy 0 becomes
    // 399.
    return {wx, m.viewport[3] - 1 - wy};
}

std::array<double, 3> ObjectAt(const KorvaSession& korva, QPointF client, double depth) {
    const ViewMatrices m = Read(korva);
    std::array<double, 3> object{};
    // Undoes the same flip; depth 0 is the near plane, 1 the far one.
    gluUnProject(client.x(), m.viewport[3] - 1 - client.y(), depth, m.modelview, m.projection, m.viewport,
                 &object[0], &object[1], &object[2]);
    return object;
}

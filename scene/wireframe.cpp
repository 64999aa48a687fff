#include "scene/wireframe.h"

#include <GL/gl.h>

void DrawEvaluatedWireframe() {
    static const double kWhite[3] = {1.0, 1.0, 1.0};
    glColor3dv(kWhite);
    // Lighting and colour material stay on: the lines are lit in the current colour.
    glDisable(GL_DEPTH_TEST);
    for (int i = 0; i <= 8; ++i) {
        glBegin(GL_LINE_STRIP);
        for (int j = 0; j <= 30; ++j)
            glEvalCoord2f(static_cast<float>(j / 30.0), static_cast<float>(i / 8.0));
        glEnd();
        glBegin(GL_LINE_STRIP);
        for (int j = 0; j <= 30; ++j)
            glEvalCoord2f(static_cast<float>(i / 8.0), static_cast<float>(j / 30.0));
        glEnd();
    }
}

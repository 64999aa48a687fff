// The context's viewport and matrices: what carries a point to the window and back.
#pragma once

#include <GL/gl.h>

struct WindowTransform {
    GLint viewport[4];
    GLdouble modelview[16];
    GLdouble projection[16];
};

// Reads the viewport, then the modelview matrix, then the projection matrix. Without a
// current context nothing is read, and all stay zero.
inline WindowTransform ReadWindowTransform() {
    WindowTransform t{};
    glGetIntegerv(GL_VIEWPORT, t.viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, t.modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, t.projection);
    return t;
}

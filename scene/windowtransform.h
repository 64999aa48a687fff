// The context's viewport and matrices: what carries a point to the window and back.
#pragma once

#include <GL/gl.h>

struct WindowTransform {
    GLint viewport[4];
    GLdouble modelview[16];
    GLdouble projection[16];
};

// Reads the viewport, then the modelview matrix, then the projection matrix, over what the
// transform held. Without a current context nothing is read, and it keeps what it held.
inline void ReadWindowTransform(WindowTransform& t) {
    glGetIntegerv(GL_VIEWPORT, t.viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, t.modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, t.projection);
}

// The same into a transform that starts at zero: without a current context all stay zero.
inline WindowTransform ReadWindowTransform() {
    WindowTransform t{};
    ReadWindowTransform(t);
    return t;
}

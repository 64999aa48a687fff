#include "view/keyboardmarks.h"

#include <GL/gl.h>

#include <functional>

namespace {

constexpr float kOutlineWidth = 4.0f;
constexpr float kLineWidth = 2.0f;

// Unlike a scene, a mark leaves every state as it found it: the next scene relies on what
// the last scene left, and a mark is drawn only while the keyboard drives the view. Each
// line is drawn twice, wide in black and then narrow in the colour, so that it stands out
// on the white patch as well as on the black view.
void DrawOverScene(const std::function<void()>& lines, const MarkColour& colour) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, viewport[2], 0.0, viewport[3], -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    for (GLenum capability : {GL_LIGHTING, GL_DEPTH_TEST, GL_TEXTURE_2D, GL_BLEND, GL_LINE_SMOOTH})
        glDisable(capability);

    glLineWidth(kOutlineWidth);
    glColor3f(0.0f, 0.0f, 0.0f);
    lines();
    glLineWidth(kLineWidth);
    glColor3f(colour.r, colour.g, colour.b);
    lines();

    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
}

}  // namespace

void DrawCursorMark(double x, double y, const MarkColour& colour) {
    DrawOverScene(
        [x, y] {
            glBegin(GL_LINES);
            for (double side : {-1.0, 1.0}) {
                glVertex2d(x + side * 3.0, y);
                glVertex2d(x + side * 10.0, y);
                glVertex2d(x, y + side * 3.0);
                glVertex2d(x, y + side * 10.0);
            }
            glEnd();
        },
        colour);
}

void DrawControlPointMark(double x, double y, const MarkColour& colour) {
    DrawOverScene(
        [x, y] {
            glBegin(GL_LINE_LOOP);
            glVertex2d(x - 8.0, y - 8.0);
            glVertex2d(x + 8.0, y - 8.0);
            glVertex2d(x + 8.0, y + 8.0);
            glVertex2d(x - 8.0, y + 8.0);
            glEnd();
        },
        colour);
}

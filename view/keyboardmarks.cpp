#include "view/keyboardmarks.h"

#include <GL/gl.h>

#include <functional>

namespace {

constexpr float kOutlineWidth = 4.0f;
constexpr float kLineWidth = 2.0f;
constexpr double kCursorGap = 3.0;     // from the cursor's centre to where its arms begin
constexpr double kCursorArm = 10.0;    // and to where they end
constexpr double kRingHalfSide = 8.0;  // twice the half width of the point it rings

// Unlike a scene, a mark leaves every state as it found it: the next scene relies on what
// the last scene left, and a mark is drawn only while the keyboard drives the view. Each
// line is drawn twice, wide in black and then narrow in the colour, so that it stands out
// on the white patch as well as on the black view.
void DrawOverScene(const std::function<void()>& lines, double scale, const MarkColour& colour) {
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

    glLineWidth(static_cast<GLfloat>(kOutlineWidth * scale));
    glColor3f(0.0f, 0.0f, 0.0f);
    lines();
    glLineWidth(static_cast<GLfloat>(kLineWidth * scale));
    glColor3f(colour.r, colour.g, colour.b);
    lines();

    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
}

}  // namespace

void DrawCursorMark(double x, double y, double scale, const MarkColour& colour) {
    const double gap = kCursorGap * scale;
    const double arm = kCursorArm * scale;
    DrawOverScene(
        [=] {
            glBegin(GL_LINES);
            for (double side : {-1.0, 1.0}) {
                glVertex2d(x + side * gap, y);
                glVertex2d(x + side * arm, y);
                glVertex2d(x, y + side * gap);
                glVertex2d(x, y + side * arm);
            }
            glEnd();
        },
        scale, colour);
}

void DrawControlPointMark(double x, double y, double scale, const MarkColour& colour) {
    const double half = kRingHalfSide * scale;
    DrawOverScene(
        [=] {
            glBegin(GL_LINE_LOOP);
            glVertex2d(x - half, y - half);
            glVertex2d(x + half, y - half);
            glVertex2d(x + half, y + half);
            glVertex2d(x - half, y + half);
            glEnd();
        },
        scale, colour);
}

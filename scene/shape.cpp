/*
 * Draws a point in its own glBegin/glEnd pair, so Draw must not be called inside another.
 */
#include "scene/shape.h"

#include <GL/gl.h>

CPoint3D::CPoint3D(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}

void CPoint3D::Draw() {
    glBegin(GL_POINTS);
    glVertex3d(m_x, m_y, m_z);
    glEnd();
}

// The patch drawn through OpenGL's evaluators. Nothing is saved or restored: what this
// leaves in the context is what the next paint, in any mode, starts from.
#include <GL/gl.h>

#include "scene/bezierpatch.h"
#include "scene/pixelscale.h"
#include "scene/wireframe.h"

namespace {

const double kWhite[3] = {1.0, 1.0, 1.0};
// A control point is a square this many logical pixels wide.
constexpr double kControlPointWidth = 8.0;
const double kControlNetGreen[3] = {0.0, 0.75, 0.0};

// Columns run along u and rows along v: a point is 3 doubles on, a row 12.
static_assert(sizeof(CBezierPatch::m_ctrl[0][0]) == 3 * sizeof(double));
static_assert(sizeof(CBezierPatch::m_ctrl[0]) == 12 * sizeof(double));
void DefinePatchMap(const CBezierPatch& patch) {
    glMap2d(GL_MAP2_VERTEX_3, 0.0, 1.0, 3, 4, 0.0, 1.0, 12, 4, &patch.m_ctrl[0][0][0]);
}

void DrawTexturedMesh(const CBezierPatch& patch, int texMode) {
    // (s, t) = (v, u): the whole image covers the patch once.
    static const float kTexCoords[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};

    glColor3dv(kWhite);
    DefinePatchMap(patch);
    glMap2f(GL_MAP2_TEXTURE_COORD_2, 0.0f, 1.0f, 2, 2, 0.0f, 1.0f, 4, 2, &kTexCoords[0][0]);
    glEnable(GL_MAP2_TEXTURE_COORD_2);
    glEnable(GL_MAP2_VERTEX_3);
    glMapGrid2f(20, 0.0f, 1.0f, 20, 0.0f, 1.0f);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, texMode == 1 ? GL_MODULATE : GL_DECAL);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, 64, 64, 0, GL_RGB, GL_UNSIGNED_BYTE, patch.m_texture);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glEvalMesh2(GL_FILL, 0, 20, 0, 20);
    // Only after the mesh: this one is lit with the current normal unless an earlier
    // paint already switched evaluated normals on.
    glEnable(GL_AUTO_NORMAL);
    glDisable(GL_TEXTURE_2D);
}

void DrawShadedMesh(const CBezierPatch& patch) {
    glColor3dv(patch.m_color);
    glMapGrid2d(32, 0.0, 1.0, 32, 0.0, 1.0);
    glEvalMesh2(GL_FILL, 0, 32, 0, 32);
}

// Unlit and without depth test, so the net shows over the surface wherever it lies.
void DrawControlNet(const CBezierPatch& patch) {
    auto vertex = [&patch](int row, int column) {
        const double* point = patch.m_ctrl[row][column];
        glVertex3d(point[0], point[1], point[2]);
    };

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_TEXTURE_2D);
    glColor3dv(kControlNetGreen);

    glBegin(GL_POINTS);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) vertex(row, column);
    glEnd();

    // Every pair of neighbours once, the higher index first.
    glBegin(GL_LINES);
    glNormal3d(0.0, 0.0, 1.0);
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            if (a > 0) {
                vertex(b, a);
                vertex(b, a - 1);
            }
            if (b > 0) {
                vertex(b, a);
                vertex(b - 1, a);
            }
        }
    }
    glEnd();

    glColor3dv(kWhite);
}

}  // namespace

void CBezierPatch::RenderPatch(bool shade, bool showControlPoints, bool texture, int texMode) {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glPointSize(static_cast<GLfloat>(kControlPointWidth * CurrentPixelScale()));
    DefinePatchMap(*this);
    glEnable(GL_MAP2_VERTEX_3);
    glEnable(GL_NORMALIZE);

    if (!shade)
        DrawEvaluatedWireframe();
    else if (texture)
        DrawTexturedMesh(*this, texMode);
    else
        DrawShadedMesh(*this);

    if (showControlPoints) DrawControlNet(*this);
}

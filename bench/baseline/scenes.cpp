/*
 * Issues the OpenGL calls of each scene through immediate mode and two-dimensional evaluators.
 * None of the functions binds a context, so the caller must have one current. Matrices, enables,
 * maps, colour and point size live in that context and carry over from one call to the next. A
 * frame is ClearFrame, at most one Draw function and EndFrame, with projection and orientation
 * loaded beforehand. ProjectControlPoints draws nothing and works on the viewport and matrices the
 * other calls left behind.
 */
#include "baseline/scenes.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace baseline {

void ClearFrame() {
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void EndFrame() { glFlush(); }

// Leaves GL_PROJECTION as the matrix mode, so code that loads an orientation has to select
// GL_MODELVIEW first, as both Load functions do.
void SetProjection(int width, int height) {
    glMatrixMode(GL_PROJECTION);
    glGetError();
    glLoadIdentity();
    // The visible volume is the cube from -1 to 1 whatever the window's shape: at 1024 by 768 one
    // unit is 512 pixels wide but 384 high.
    glOrtho(-1.0, 1.0, -1.0, 1.0, -1.0, 1.0);
    glViewport(0, 0, width, height);
}

void LoadIdentityOrientation() {
    glMatrixMode(GL_MODELVIEW);
    glGetError();
    glLoadIdentity();
}

void LoadSurfaceHomeOrientation() {
    glMatrixMode(GL_MODELVIEW);
    glGetError();
    glLoadIdentity();
    // Vertices are scaled first and rotated second, because the last matrix call acts on them
    // first. The scale is what fits the surface in the volume: its farthest control point, (-1.5,
    // -1.5, 4), lies about 4.5 from the origin and ends up at about 0.45.
    glRotatef(85.0f, 1.0f, 1.0f, 1.0f);
    glScalef(0.1f, 0.1f, 0.1f);
}

void EnterAddPoints() {
    LoadIdentityOrientation();
    // The other scenes raise the point size to 8 and it stays that way, so it has to be set back
    // here before points are drawn.
    glPointSize(1.0f);
}

void DrawPoints(const SceneData& data) {
    // With a count of 0 the points pointer is not touched, so it may be null.
    for (int i = 0; i < data.pointCount; ++i) {
        glBegin(GL_POINTS);
        glVertex3d(data.points[i][0], data.points[i][1], data.points[i][2]);
        glEnd();
    }
}

namespace {

void Vertex(const double* p) { glVertex3d(p[0], p[1], p[2]); }

// Each enable of the lit setup is followed by one error query.
void LitSetup() {
    glEnable(GL_LIGHTING);
    glGetError();
    glEnable(GL_LIGHT0);
    glGetError();
    glEnable(GL_DEPTH_TEST);
    glGetError();
    // Chosen before the enable, because tracking starts at once with the current colour and would
    // otherwise write it to whichever material parameter was selected earlier.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glPointSize(8.0f);
}

// Evaluates the enabled maps on a grid of 16 by 16 cells, so the caller must have loaded and
// enabled its vertex map first.
void FilledMesh16() {
    glMapGrid2f(16, 0.0f, 1.0f, 16, 0.0f, 1.0f);
    glEvalMesh2(GL_FILL, 0, 16, 0, 16);
}

void Wireframe() {
    const double white[3] = {1.0, 1.0, 1.0};
    glColor3dv(white);
    // Lets curves behind others show through. The test stays off after the return; the next lit
    // scene turns it on again in its setup.
    glDisable(GL_DEPTH_TEST);
    // Draws nine curves in each direction, each of 30 segments. For i = 4 the first strip holds v
    // at 0.5 while u runs from 0 to 1, and the second swaps the two.
    for (int i = 0; i <= 8; ++i) {
        glBegin(GL_LINE_STRIP);
        for (int j = 0; j <= 30; ++j) glEvalCoord2f(float(j / 30.0), float(i / 8.0));
        glEnd();
        glBegin(GL_LINE_STRIP);
        for (int j = 0; j <= 30; ++j) glEvalCoord2f(float(i / 8.0), float(j / 30.0));
        glEnd();
    }
}

}  // namespace

void DrawCylinder() {
    const GLfloat net[5][3][3] = {
        {{-0.2f, 0.3f, 0.0f}, {-0.2f, 0.2f, 0.0f}, {-0.2f, 0.0f, 0.0f}},
        {{0.0f, 0.3f, 0.2f}, {0.0f, 0.2f, 0.2f}, {0.0f, 0.0f, 0.2f}},
        {{0.2f, 0.3f, 0.0f}, {0.2f, 0.2f, 0.0f}, {0.2f, 0.0f, 0.0f}},
        {{0.0f, 0.3f, -0.2f}, {0.0f, 0.2f, -0.2f}, {0.0f, 0.0f, -0.2f}},
        {{-0.2f, 0.3f, 0.0f}, {-0.2f, 0.2f, 0.0f}, {-0.2f, 0.0f, 0.0f}},
    };
    LitSetup();
    // In u the order is 3 with a stride of 3 floats, one point; in v the order is 5 with a stride
    // of 9, one row of three points. The first and last rows are equal, which closes the surface.
    glMap2f(GL_MAP2_VERTEX_3, 0.0f, 1.0f, 3, 3, 0.0f, 1.0f, 9, 5, &net[0][0][0]);
    glEnable(GL_MAP2_VERTEX_3);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE);
    FilledMesh16();
}

void DrawSurface(const SceneData& data, bool shade) {
    const GLfloat net[4][4][3] = {
        {{-1.5f, -1.5f, 4.0f}, {-0.5f, -1.5f, 2.0f}, {0.5f, -1.5f, -1.0f}, {1.5f, -1.5f, 2.0f}},
        {{-1.5f, -0.5f, 1.0f}, {-0.5f, -0.5f, 3.0f}, {0.5f, -0.5f, 0.0f}, {1.5f, -0.5f, -1.0f}},
        {{-1.5f, 0.5f, 4.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 3.0f}, {1.5f, 0.5f, 4.0f}},
        {{-1.5f, 1.5f, -2.0f}, {-0.5f, 1.5f, -2.0f}, {0.5f, 1.5f, 0.0f}, {1.5f, 1.5f, -1.0f}},
    };
    LitSetup();
    // The v stride is 12 floats because a row holds four points of three coordinates. Strides and
    // orders must change together with the net's dimensions.
    glMap2f(GL_MAP2_VERTEX_3, 0.0f, 1.0f, 3, 4, 0.0f, 1.0f, 12, 4, &net[0][0][0]);
    glEnable(GL_MAP2_VERTEX_3);
    if (shade) {
        glEnable(GL_AUTO_NORMAL);
        glColor3dv(data.surfaceColor);
        FilledMesh16();
    } else {
        Wireframe();
    }
}

// A common lit setup is followed by one of three bodies, wireframe, textured or plain, and then by
// the net if asked for. The texture flag counts only when shade is set.
void DrawPatch(const SceneData& data, bool shade, bool showNet, bool texture, int texMode) {
    const double white[3] = {1.0, 1.0, 1.0};
    const double green[3] = {0.0, 0.75, 0.0};
    const double* net = &data.patchNet[0][0][0];

    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glPointSize(8.0f);
    glMap2d(GL_MAP2_VERTEX_3, 0.0, 1.0, 3, 4, 0.0, 1.0, 12, 4, net);
    glEnable(GL_MAP2_VERTEX_3);
    glEnable(GL_NORMALIZE);

    if (!shade) {
        Wireframe();
    } else if (texture) {
        const float texCoords[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
        glColor3dv(white);
        glMap2d(GL_MAP2_VERTEX_3, 0.0, 1.0, 3, 4, 0.0, 1.0, 12, 4, net);
        // Two points each way make the texture coordinates bilinear. Here u runs along t and v
        // along s: u = 1, v = 0 gives the second entry, (0, 1).
        glMap2f(GL_MAP2_TEXTURE_COORD_2, 0.0f, 1.0f, 2, 2, 0.0f, 1.0f, 4, 2, &texCoords[0][0]);
        glEnable(GL_MAP2_TEXTURE_COORD_2);
        glEnable(GL_MAP2_VERTEX_3);
        glMapGrid2f(20, 0.0f, 1.0f, 20, 0.0f, 1.0f);
        glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, texMode == 1 ? GL_MODULATE : GL_DECAL);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        // The image is sent again for every textured frame. A row is 64 * 3 = 192 bytes, a
        // multiple of OpenGL's default row alignment of 4, so the array needs no padding.
        glTexImage2D(GL_TEXTURE_2D, 0, 3, 64, 64, 0, GL_RGB, GL_UNSIGNED_BYTE, data.texture);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_DEPTH_TEST);
        glEvalMesh2(GL_FILL, 0, 20, 0, 20);
        glEnable(GL_AUTO_NORMAL);
        glDisable(GL_TEXTURE_2D);
    } else {
        glColor3dv(data.patchColor);
        glMapGrid2d(32, 0.0, 1.0, 32, 0.0, 1.0);
        glEvalMesh2(GL_FILL, 0, 32, 0, 32);
    }

    if (!showNet) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without the depth test, net parts behind the surface stay visible. With lighting and
    // texturing off, the green appears exactly as given. The next patch or lit scene enables depth
    // test, lighting and colour tracking again.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_TEXTURE_2D);
    glColor3dv(green);
    glBegin(GL_POINTS);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) Vertex(data.patchNet[row][col]);
    glEnd();
    glBegin(GL_LINES);
    glNormal3d(0.0, 0.0, 1.0);
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            // Each point is joined to its neighbour in the previous column and the previous row,
            // so no edge is drawn twice. The first column and row have no such neighbour, which
            // leaves 12 + 12 = 24 segments.
            if (a > 0) {
                Vertex(data.patchNet[b][a]);
                Vertex(data.patchNet[b][a - 1]);
            }
            if (b > 0) {
                Vertex(data.patchNet[b][a]);
                Vertex(data.patchNet[b - 1][a]);
            }
        }
    }
    glEnd();
    // The current colour outlives this call, and DrawPoints and DrawCylinder set none of their
    // own; they would come out green after a net.
    glColor3dv(white);
}

int ProjectControlPoints(const SceneData& data) {
    int projected = 0;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            GLint viewport[4];
            GLdouble modelview[16];
            GLdouble projection[16];
            // State is read back anew for each point, 48 queries in all, as part of the work being
            // measured.
            glGetIntegerv(GL_VIEWPORT, viewport);
            glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
            glGetDoublev(GL_PROJECTION_MATRIX, projection);
            const double* p = data.patchNet[row][col];
            GLdouble wx, wy, wz;
            // gluProject returns 1 on success and 0 on failure, so the sum is the number of
            // projected points. The window coordinates themselves are not used.
            projected += gluProject(p[0], p[1], p[2], modelview, projection, viewport, &wx, &wy, &wz);
        }
    }
    return projected;
}

}  // namespace baseline

// The OpenGL calls of each of the viewer's scenes, issued by hand without the program.
//
// These sequences are written out plainly here on purpose and share no code with the
// program: they are the reference the program's paint is measured against, so a change
// in what the program sends to OpenGL shows up as a difference instead of moving both
// sides at once.
#pragma once

namespace baseline {

// What the scenes draw from: the editable patch's data and the document's points,
// copied from the running program so that both sides draw the same pixels.
struct SceneData {
    double patchNet[4][4][3];
    double patchColor[3];
    unsigned char texture[64][64][3];
    double surfaceColor[3];
    const double (*points)[3] = nullptr;
    int pointCount = 0;
};

// The paint frame around a scene: clear to black, the scene, flush. The caller swaps.
void ClearFrame();
void EndFrame();

// The projection and viewport every resize sets.
void SetProjection(int width, int height);
// The orientation the view loads on entering each mode.
void LoadIdentityOrientation();
void LoadSurfaceHomeOrientation();
// Point size 1, as choosing the add-points mode sets it.
void EnterAddPoints();

void DrawPoints(const SceneData& data);
void DrawCylinder();
void DrawSurface(const SceneData& data, bool shade);
// texMode 1 modulates, anything else is decal.
void DrawPatch(const SceneData& data, bool shade, bool showNet, bool texture, int texMode);

// The hover pick's OpenGL work: for each of the 16 control points, the viewport and
// both matrices read back and one gluProject. Returns how many points project.
int ProjectControlPoints(const SceneData& data);

}  // namespace baseline

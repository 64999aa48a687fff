// The bare counterpart of the scripted use: one OpenGL window painting the same scenes
// round after round for the same minute, without the program around the calls.
#include <QGuiApplication>
#include <cstring>
#include <functional>
#include <vector>

#include "baseline/bare_gl_window.h"
#include "baseline/minute_of_use.h"
#include "baseline/scenes.h"

namespace {

// Pending window events are handled before the context is bound, so a handler cannot change the
// binding in the middle of a frame. The context stays bound afterwards, ready for the orientation
// calls between frames.
void Frame(BareGlWindow& window, const std::function<void()>& scene) {
    QGuiApplication::processEvents();
    window.MakeCurrent();
    baseline::ClearFrame();
    scene();
    baseline::EndFrame();
    window.Present();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    BareGlWindow window;
    if (!window.ShowAt(0, 0, 1024, 768)) return 1;
    baseline::SetProjection(1024, 768);

    baseline::SceneData data{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Spreads the net evenly from -0.3 to 0.3 in x and y: column 3 gives -0.3 + 0.2 * 3 =
            // 0.3. The z values stay 0 from the initialisation of data.
            data.patchNet[row][col][0] = -0.3 + 0.2 * col;
            data.patchNet[row][col][1] = -0.3 + 0.2 * row;
        }
    for (int k = 0; k < 3; ++k) data.patchColor[k] = data.surfaceColor[k] = 1.0;
    std::memset(data.texture, 200, sizeof data.texture);
    std::vector<double> points;

    // One round paints 24 frames: 5 with points, 3 of the cylinder, 7 of the surface, 8 of the
    // patch and an empty one.
    RepeatForAMinute([&](int) {
        baseline::EnterAddPoints();
        for (int i = 0; i < 5; ++i) {
            points.insert(points.end(), {0.1 * i, 0.05 * i, 1.0});
            // The insert may have moved the vector's storage, so the pointer is taken again after
            // each growth. Three doubles make one point: 15 values give a count of 5.
            data.points = reinterpret_cast<const double(*)[3]>(points.data());
            data.pointCount = static_cast<int>(points.size() / 3);
            Frame(window, [&] { baseline::DrawPoints(data); });
        }
        baseline::LoadIdentityOrientation();
        for (int i = 0; i < 3; ++i) Frame(window, [] { baseline::DrawCylinder(); });
        baseline::LoadSurfaceHomeOrientation();
        for (int i = 0; i < 2; ++i) Frame(window, [&] { baseline::DrawSurface(data, false); });
        for (int i = 0; i < 5; ++i) Frame(window, [&] { baseline::DrawSurface(data, true); });
        baseline::LoadIdentityOrientation();
        for (int i = 0; i < 2; ++i) Frame(window, [&] { baseline::DrawPatch(data, false, false, false, 1); });
        for (int i = 0; i < 3; ++i) Frame(window, [&] { baseline::DrawPatch(data, true, true, true, 1); });
        for (int i = 0; i < 3; ++i) Frame(window, [&] { baseline::DrawPatch(data, true, true, false, 1); });
        // Each round starts again from no points, so the vector never holds more than 15 doubles.
        // With the count at 0 the old pointer is not read.
        points.clear();
        data.pointCount = 0;
        Frame(window, [] {});
    });
    return 0;
}

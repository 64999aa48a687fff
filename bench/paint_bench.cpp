// The paint of every scene, through the view's own paint, against the bare window
// issuing the same OpenGL calls; then the growth of the shaded patch with window size.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <QImage>
#include <QScreen>
#include <QWindow>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/korvadoc.h"
#include "bench_world.h"
#include "figures.h"
#include "resources/resource.h"
#include "rounds.h"
#include "scene/shape.h"
#include "targets.h"
#include "view/korvaview.h"

namespace {

constexpr int kPointCount = 100;

struct PaintScene {
    const char* figure;
    ViewMode mode;
    bool shade;
    bool net;
    bool texture;
};

const PaintScene kScenes[] = {
    {"paint: idle (clear only)", ModeIdle, false, false, false},
    {"paint: add points (100 points)", ModeAddPoints, false, false, false},
    {"paint: cylinder", ModeCylinder, false, false, false},
    {"paint: surface, wireframe", ModeSurface, false, false, false},
    {"paint: surface, shaded", ModeSurface, true, false, false},
    {"paint: patch, wireframe", ModePatch, false, false, false},
    {"paint: patch, wireframe + net", ModePatch, false, true, false},
    {"paint: patch, shaded", ModePatch, true, false, false},
    {"paint: patch, shaded + net", ModePatch, true, true, false},
    {"paint: patch, textured", ModePatch, true, false, true},
    {"paint: patch, textured + net", ModePatch, true, true, true},
};

std::vector<std::array<double, 3>>& Points() {
    static std::vector<std::array<double, 3>> points;
    return points;
}

// The same points in the document and in the bare window's data, spread over the view.
void AddPoints() {
    BenchWorld& world = World();
    if (!Points().empty()) return;
    for (int i = 0; i < kPointCount; ++i) {
        const double x = -0.9 + 1.8 * (i % 10) / 9.0;
        const double y = -0.9 + 1.8 * (i / 10) / 9.0;
        Points().push_back({x, y, 1.0});
        world.korva.Doc()->AddShape(new CPoint3D(x, y, 1.0));
    }
    world.data.points = reinterpret_cast<const double(*)[3]>(Points().data());
    world.data.pointCount = kPointCount;
}

// Both sides enter the scene's mode the way the user does; the bare window loads what
// the view's mode command loads.
void Enter(const PaintScene& scene) {
    BenchWorld& world = World();
    const ViewState view = world.korva.State();
    if (view.Mode() != scene.mode) world.korva.Command(ModeCommand(scene.mode));
    if (scene.mode == ModeAddPoints) AddPoints();
    // Shading is refused to the drag tool, the texture's button works only on the shaded
    // patch, and the net's in the patch alone.
    world.korva.Turn(ID_DRAG_CONTROL_POINTS, false);
    if (view.Texture() != scene.texture) {
        world.korva.Turn(ID_SHADE, true);
        world.korva.Turn(ID_TEXTURE, scene.texture);
    }
    world.korva.Turn(ID_SHADE, scene.shade);
    world.korva.Turn(ID_SHOW_CONTROL_POINTS, scene.net);
    world.korva.Settle();

    world.bare.MakeCurrent();
    if (scene.mode == ModeSurface)
        baseline::LoadSurfaceHomeOrientation();
    else if (scene.mode == ModeAddPoints)
        baseline::EnterAddPoints();
    else if (scene.mode != ModeIdle)
        baseline::LoadIdentityOrientation();
}

void BareFrame(const PaintScene& scene) {
    const baseline::SceneData& data = World().data;
    baseline::ClearFrame();
    switch (scene.mode) {
    case ModeAddPoints: baseline::DrawPoints(data); break;
    case ModeCylinder: baseline::DrawCylinder(); break;
    case ModeSurface: baseline::DrawSurface(data, scene.shade); break;
    case ModePatch: baseline::DrawPatch(data, scene.shade, scene.net, scene.texture, 1); break;
    default: break;
    }
    baseline::EndFrame();
    BareGlWindow& bare = World().bare;
    bare.Context().swapBuffers(&bare);
    // The view's paint releases its context at the end, so finishing its frame means
    // making the context current again; the bare frame is finished the same way, so that
    // the measuring step weighs the same on both sides. (Binding a drawable again after
    // a swap costs a round trip to the X server; a bare program pays the same at its
    // next draw call instead.)
    bare.Context().doneCurrent();
    bare.MakeCurrent();
    glFinish();
}

// Ours and the baseline frame after frame in alternating rounds; the settling round also
// settles the state each scene leaves in its context.
Comparison CompareFrames(const PaintScene& scene, RoundPlan plan) {
    BenchWorld& world = World();
    return CompareInRounds(
        plan, [&] { return SecondsOf([&] { world.korva.PaintAndFinish(); }); },
        [&] {
            world.bare.MakeCurrent();
            return SecondsOf([&] { BareFrame(scene); });
        });
}

QImage Picture(QWindow* window) {
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The comparison is fair only while both sides draw the same picture. A handful of pixels
// may differ where the bicubic surface folds over itself and two depths are all but equal.
bool SamePictures() {
    BenchWorld& world = World();
    const QImage ours = Picture(world.korva.ViewWindow());
    const QImage bare = Picture(&world.bare);
    if (ours.size() != bare.size()) return false;
    int differing = 0;
    for (int y = 0; y < ours.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(ours.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(bare.constScanLine(y));
        for (int x = 0; x < ours.width(); ++x) differing += a[x] != b[x];
    }
    return differing <= 16;
}

void MeasurePaint(benchmark::State& state, const PaintScene* scene) {
    Enter(*scene);
    Comparison frames;
    for (auto _ : state) {
        frames = CompareFrames(*scene, {60, 8});
        state.SetIterationTime(frames.ours);
    }
    const bool same = SamePictures();
    state.counters["ours_us"] = frames.ours * 1e6;
    state.counters["bare_us"] = frames.bare * 1e6;
    state.counters["ratio"] = frames.ratio;
    FigureRow row = RatioRow(scene->figure, frames, target::kPaintRatio);
    if (!same) {
        row.ratio += " (pictures differ)";
        FailOutright(row);
    }
    RecordFigure(row);
}

// Ten sizes from 256 to 2048 pixels square, each 2^(1/3) times the last.
std::vector<int> GrowthSizes() {
    std::vector<int> sizes;
    for (int k = 0; k < 10; ++k) sizes.push_back(static_cast<int>(std::lround(256.0 * std::pow(2.0, k / 3.0))));
    return sizes;
}

// The slope of log time against log pixels: 1 means time in proportion to pixel count.
double LogLogSlope(const std::vector<double>& pixels, const std::vector<double>& seconds) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const double x = std::log(pixels[i]);
        const double y = std::log(seconds[i]);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

std::string& GrowthPath() {
    static std::string path;
    return path;
}

void Growth(benchmark::State& state) {
    static const PaintScene kShadedPatch{"growth", ModePatch, true, false, false};
    std::vector<double> pixels, ours, bare;
    std::ofstream out(GrowthPath());
    // The toolbar is wider than 256 pixels: without the bars the frame can be that small.
    World().korva.Command(ID_VIEW_TOOLBAR);
    World().korva.Command(ID_VIEW_STATUS_BAR);
    for (auto _ : state) {
        for (int size : GrowthSizes()) {
            if (!SizeBoth(size, size)) {
                std::fprintf(stderr, "the view could not be sized to %d by %d\n", size, size);
                state.SkipWithError("the view could not be sized");
            }
            Enter(kShadedPatch);
            const Comparison frames = CompareFrames(kShadedPatch, {8, 5});
            pixels.push_back(double(size) * size);
            ours.push_back(frames.ours);
            bare.push_back(frames.bare);
            out << size << ' ' << frames.ours * 1e6 << ' ' << frames.bare * 1e6 << '\n';
        }
    }
    World().korva.Command(ID_VIEW_TOOLBAR);
    World().korva.Command(ID_VIEW_STATUS_BAR);
    SizeBoth(1024, 768);
    // The upper half of the sizes, where the pixels rather than the fixed costs count.
    const std::size_t half = pixels.size() / 2;
    const std::vector<double> p(pixels.begin() + half, pixels.end());
    const double oursSlope = LogLogSlope(p, {ours.begin() + half, ours.end()});
    const double bareSlope = LogLogSlope(p, {bare.begin() + half, bare.end()});
    state.counters["ours_slope"] = oursSlope;
    state.counters["bare_slope"] = bareSlope;
    char ours2048[64], bare2048[64];
    std::snprintf(ours2048, sizeof ours2048, "slope %.2f (%.1f ms at 2048^2)", oursSlope, ours.back() * 1e3);
    std::snprintf(bare2048, sizeof bare2048, "slope %.2f (%.1f ms at 2048^2)", bareSlope, bare.back() * 1e3);
    FigureRow row{"growth: shaded patch, 256^2 to 2048^2", ours2048, bare2048, Ratio(ours.back() / bare.back())};
    row.target = "time ~ pixels^s, s " + AtMost(target::kGrowthSlope);
    row.verdict = oursSlope <= target::kGrowthSlope ? Verdict::Pass : Verdict::Fail;
    RecordFigure(row);
}

}  // namespace

void SetGrowthPath(const std::string& path) { GrowthPath() = path; }

void RegisterPaintBenchmarks() {
    for (const PaintScene& scene : kScenes)
        benchmark::RegisterBenchmark(scene.figure, MeasurePaint, &scene)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMicrosecond);
}

void RegisterGrowthBenchmark() {
    benchmark::RegisterBenchmark("growth: shaded patch", Growth)->Iterations(1)->Unit(benchmark::kMillisecond);
}

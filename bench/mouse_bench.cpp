// Mouse moves through the view's window: the hover pick over the 16 control points and
// the drag preview, each against the bare OpenGL and GLU work they contain.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <QPoint>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_world.h"
#include "baseline/hover_event.h"
#include "figures.h"
#include "median.h"
#include "framework/testing/testing.h"
#include "harness/view_geometry.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "targets.h"
#include "view/korvaview.h"

namespace {

// The patch mode with its net shown and the drag tool on, as the user gets there.
void EnterDragTool() {
    KorvaSession& korva = World().korva;
    const ViewState view = korva.State();
    if (view.Mode() != ModePatch) korva.Command(ID_PLANE_PATCH);
    view.SetShade(false);
    view.SetTexture(false);
    if (!view.ShowControlPoints()) korva.Command(ID_SHOW_CONTROL_POINTS);
    if (view.Tool() != ToolMovePoints) korva.Command(ID_DRAG_CONTROL_POINTS);
    World().bare.MakeCurrent();
    baseline::LoadIdentityOrientation();
}

// A hover away from every control point tests all 16. Each handler binds the view's
// context and releases it again, as the program does for every message; the bare side does
// the same per event, and, beside it, the projections alone in a context kept current.
void Hover(benchmark::State& state) {
    EnterDragTool();
    BenchWorld& world = World();
    const QPoint away[2] = {{5, 5}, {6, 5}};
    std::vector<double> ours, perEvent, projections;
    int projected = 0;
    int i = 0;
    for (auto _ : state) {
        const QPoint point = away[i++ % 2];
        const double o = SecondsOf([&] { world.korva.Move(point); });
        perEvent.push_back(SecondsOf([&] { projected += baseline::HoverEvent(world.bare, world.data); }));
        world.bare.MakeCurrent();
        projections.push_back(SecondsOf([&] { projected += baseline::ProjectControlPoints(world.data); }));
        ours.push_back(o);
        state.SetIterationTime(o);
    }
    benchmark::DoNotOptimize(projected);
    const double o = Median(ours), e = Median(perEvent), p = Median(projections);
    state.counters["ours_us"] = o * 1e6;
    state.counters["bare_event_us"] = e * 1e6;
    state.counters["bare_projections_us"] = p * 1e6;
    char goal[64];
    std::snprintf(goal, sizeof goal, "%s and < %.0f us", AtMost(target::kHoverRatio).c_str(),
                  target::kHoverSeconds * 1e6);
    RecordFigure({"hover pick (bind, 16 projections, release)", Microseconds(o), Microseconds(e), Ratio(o / e),
                  goal, o / e <= target::kHoverRatio && o < target::kHoverSeconds});
    RecordFigure({"hover pick against the projections alone", Microseconds(o), Microseconds(p), Ratio(o / p), kNoTarget,
                  false});
    world.korva.Settle();
}

// The OpenGL and GLU work of one drag move and its status text, without the program.
std::string BareDragMove(QPoint point, double depth) {
    GLint viewport[4];
    GLdouble modelview[16], projection[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    GLdouble x = 0, y = 0, z = 0;
    gluUnProject(point.x(), viewport[3] - point.y() - 1, depth, modelview, projection, viewport, &x, &y, &z);
    char text[256];
    std::snprintf(text, sizeof text, "old:(%0.3lf,%0.3lf,%0.3lf) new:(%0.3lf,%0.3lf,%0.3lf)", 0.0, 0.0, 0.0, x, y, z);
    return text;
}

std::string DragTarget() {
    char text[64];
    std::snprintf(text, sizeof text, "< %.0f us, 0 paints", target::kDragSeconds * 1e6);
    return text;
}

// Press on an inner control point, move back and forth, release on the press pixel so
// that the net stays as it was.
void Drag(benchmark::State& state) {
    EnterDragTool();
    BenchWorld& world = World();
    const ViewState view = world.korva.State();
    const QPoint press = ClientPositionOf(world.korva, view.Patch()->m_ctrl[1][1]).toPoint();
    world.korva.Move(press);
    if (!view.Patch()->m_bPicked) {
        state.SkipWithError("no control point under the press position");
        for (auto _ : state) {
        }
        return;
    }
    world.korva.Press(press);
    const QPoint moves[2] = {press + QPoint(20, 20), press + QPoint(21, 20)};
    const int paintsBefore = fw::testing::PaintCount();
    std::vector<double> ours, bare;
    std::size_t textLength = 0;
    int i = 0;
    for (auto _ : state) {
        const QPoint point = moves[i++ % 2];
        const double o = SecondsOf([&] { world.korva.Move(point); });
        world.bare.MakeCurrent();
        const double b = SecondsOf([&] { textLength += BareDragMove(point, 0.5).size(); });
        ours.push_back(o);
        bare.push_back(b);
        state.SetIterationTime(o);
    }
    benchmark::DoNotOptimize(textLength);
    world.korva.Settle();
    const int paints = fw::testing::PaintCount() - paintsBefore;
    world.korva.Release(press);
    world.korva.Settle();

    const double o = Median(ours), b = Median(bare);
    state.counters["ours_us"] = o * 1e6;
    state.counters["bare_us"] = b * 1e6;
    state.counters["paints"] = paints;
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.1f us, %d paints", o * 1e6, paints);
    RecordFigure({"drag move (unprojection + status text)", shown, Microseconds(b), Ratio(o / b),
                  DragTarget(), o < target::kDragSeconds && paints == 0});
}

}  // namespace

void RegisterMouseBenchmarks() {
    benchmark::RegisterBenchmark("hover pick", Hover)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("drag move", Drag)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
}

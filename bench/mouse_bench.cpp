// Mouse moves through the view's window: the hover pick over the 16 control points and
// the drag preview, each against the bare OpenGL and GLU work they contain.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <cstdio>
#include <string>

#include "bench_world.h"
#include "baseline/hover_event.h"
#include "figures.h"
#include "framework/testing/testing.h"
#include "harness/view_geometry.h"
#include "resources/resource.h"
#include "rounds.h"
#include "scene/bezierpatch.h"
#include "targets.h"
#include "view/korvaview.h"

namespace {

// The patch mode with its net shown and the drag tool on, as the user gets there.
void EnterDragTool() {
    KorvaSession& korva = World().korva;
    const ViewState view = korva.State();
    if (view.Mode() != ModePatch) korva.Command(ID_PLANE_PATCH);
    korva.Turn(ID_SHADE, false);
    if (!view.ShowControlPoints()) korva.Command(ID_SHOW_CONTROL_POINTS);
    if (view.Tool() != ToolMovePoints) korva.Command(ID_DRAG_CONTROL_POINTS);
    World().bare.MakeCurrent();
    baseline::LoadIdentityOrientation();
}

// Moves made ready beforehand, back and forth between two positions, each timed alone.
class Moves {
public:
    Moves(QPoint a, QPoint b) : m_moves{World().korva.ReadyMoveTo(a), World().korva.ReadyMoveTo(b)} {}
    double TimeNext() {
        const KorvaSession::ReadyMove& move = m_moves[m_next++ % 2];
        return SecondsOf([&] { move.Send(); });
    }

private:
    KorvaSession::ReadyMove m_moves[2];
    unsigned m_next = 0;
};

constexpr RoundPlan kMouseRounds{40, 50};

// A mouse move made ready for the bare window, which Qt delivers to it as to the view's.
class BareMove {
public:
    explicit BareMove(BareGlWindow& window)
        : m_window(window), m_event(QEvent::MouseMove, QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                                    Qt::NoButton, Qt::NoModifier) {}
    double Time() {
        return SecondsOf([&] { QCoreApplication::sendEvent(&m_window, &m_event); });
    }

private:
    BareGlWindow& m_window;
    QMouseEvent m_event;
};

// A hover away from every control point tests all 16. Each handler binds the view's
// context and releases it again, as the program does for every message; the bare window
// does the same with each move Qt delivers to it. Beside it, for comparison, the same bare
// work called directly, without an event, and the projections alone in a context kept
// current.
void Hover(benchmark::State& state) {
    EnterDragTool();
    BenchWorld& world = World();
    Moves moves({5, 5}, {6, 5});
    BareMove bareMove(world.bare);
    int projected = 0;
    world.bare.OnMouseMove([&] { projected += baseline::HoverEvent(world.bare, world.data); });
    Comparison delivered, called, projections;
    for (auto _ : state) {
        delivered = CompareInRounds(kMouseRounds, [&] { return moves.TimeNext(); }, [&] { return bareMove.Time(); });
        called = CompareInRounds(
            kMouseRounds, [&] { return moves.TimeNext(); },
            [&] { return SecondsOf([&] { projected += baseline::HoverEvent(world.bare, world.data); }); });
        projections = CompareInRounds(
            kMouseRounds, [&] { return moves.TimeNext(); },
            [&] {
                world.bare.MakeCurrent();
                return SecondsOf([&] { projected += baseline::ProjectControlPoints(world.data); });
            });
        state.SetIterationTime(delivered.ours);
    }
    world.bare.OnMouseMove(nullptr);
    benchmark::DoNotOptimize(projected);
    state.counters["ours_us"] = delivered.ours * 1e6;
    state.counters["bare_event_us"] = delivered.bare * 1e6;
    state.counters["bare_called_us"] = called.bare * 1e6;
    state.counters["bare_projections_us"] = projections.bare * 1e6;
    state.counters["ratio"] = delivered.ratio;
    FigureRow row = RatioRow("hover pick, a move delivered by Qt (bind, 16 projections, release)", delivered,
                             target::kHoverRatio);
    row.target += " and < " + Microseconds(target::kHoverSeconds);
    if (delivered.ours >= target::kHoverSeconds) FailOutright(row);
    RecordFigure(row);
    RecordFigure(ComparedRow("hover pick against the bare pick called without an event", called));
    RecordFigure(ComparedRow("hover pick against the projections alone", projections));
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
    const QPoint targets[2] = {press + QPoint(20, 20), press + QPoint(21, 20)};
    Moves moves(targets[0], targets[1]);
    unsigned bareMoves = 0;
    const int paintsBefore = fw::testing::PaintCount();
    std::size_t textLength = 0;
    Comparison comparison;
    for (auto _ : state) {
        comparison = CompareInRounds(
            kMouseRounds, [&] { return moves.TimeNext(); },
            [&] {
                world.bare.MakeCurrent();
                const QPoint point = targets[bareMoves++ % 2];
                return SecondsOf([&] { textLength += BareDragMove(point, 0.5).size(); });
            });
        state.SetIterationTime(comparison.ours);
    }
    benchmark::DoNotOptimize(textLength);
    world.korva.Settle();
    const int paints = fw::testing::PaintCount() - paintsBefore;
    world.korva.Release(press);
    world.korva.Settle();

    state.counters["ours_us"] = comparison.ours * 1e6;
    state.counters["bare_us"] = comparison.bare * 1e6;
    state.counters["paints"] = paints;
    FigureRow row = ComparedRow("drag move (unprojection + status text)", comparison);
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.1f us, %d paints", comparison.ours * 1e6, paints);
    row.ours = shown;
    row.target = DragTarget();
    row.verdict = comparison.ours < target::kDragSeconds && paints == 0 ? Verdict::Pass : Verdict::Fail;
    RecordFigure(row);
}

}  // namespace

void RegisterMouseBenchmarks() {
    benchmark::RegisterBenchmark("hover pick", Hover)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("drag move", Drag)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
}

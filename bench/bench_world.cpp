/*
 * Keeps the pointer to the one world the benchmarks share, fills the scene data from the running
 * program and gives both windows the same size. World hands out a reference through that pointer,
 * so SetWorld must have run first, also for SizeBoth. The world is borrowed and never deleted
 * here.
 */
#include "bench_world.h"

#include <QWidget>
#include <cstring>

#include "app/korvadoc.h"
#include "scene/bezierpatch.h"
#include "scene/shape.h"
#include "view/korvaview.h"

namespace {
BenchWorld* g_world = nullptr;
}  // namespace

BenchWorld& World() { return *g_world; }
void SetWorld(BenchWorld* world) { g_world = world; }

void CopySceneData(const KorvaSession& korva, baseline::SceneData& data) {
    const ViewState view = korva.State();
    // The byte counts come from the destination arrays, so the program's arrays must match them in
    // element type and dimensions.
    std::memcpy(data.patchNet, view.Patch()->m_ctrl, sizeof data.patchNet);
    std::memcpy(data.patchColor, view.Patch()->m_color, sizeof data.patchColor);
    std::memcpy(data.texture, view.Patch()->m_texture, sizeof data.texture);
    std::memcpy(data.surfaceColor, view.Surface()->m_color, sizeof data.surfaceColor);
}

bool SizeBoth(int width, int height) {
    BenchWorld& world = World();
    const bool viewSized = world.korva.ResizeView(width, height);
    const int right = world.korva.Window()->frameGeometry().right() + 16;
    world.bare.setPosition(right, 0);
    world.bare.ResizeTo(width, height);
    // Goes to the bare window's context, which ResizeTo has just made current.
    baseline::SetProjection(width, height);
    return viewSized && world.bare.size() == QSize(width, height);
}

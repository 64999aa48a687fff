// What every benchmark of the in-process suite works on: the real program and the bare
// OpenGL window beside it, both on the same X screen.
#pragma once

#include <chrono>
#include <string>

#include "baseline/bare_gl_window.h"
#include "baseline/scenes.h"
#include "harness/korva_session.h"

struct BenchWorld {
    KorvaSession& korva;
    BareGlWindow& bare;
    baseline::SceneData& data;
};

BenchWorld& World();
void SetWorld(BenchWorld* world);

// Copies what the scenes draw from out of the running program.
void CopySceneData(const KorvaSession& korva, baseline::SceneData& data);

// Sizes the view and the bare window alike, the bare one to the right of the frame.
bool SizeBoth(int width, int height);

template <typename Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RegisterPaintBenchmarks();
void RegisterMouseBenchmarks();
void RegisterGrowthBenchmark();
void SetGrowthPath(const std::string& path);

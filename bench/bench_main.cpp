// The in-process suite: paints, mouse moves and growth, each against the bare window.
// Usage: korva_bench --rows=FILE --growth=FILE [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench_world.h"
#include "framework/testing/testing.h"
#include "figures.h"

namespace {

// Returns the text behind the first argument that starts with name and takes that argument out of
// argv, so that Google Benchmark's own parsing does not meet it. For "--rows=a.tsv" the prefix is
// 7 characters long and "a.tsv" comes back. Without a match the result is empty and argv is
// unchanged.
std::string TakeOption(int& argc, char** argv, const char* name) {
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], name, length) == 0) {
            std::string value = argv[i] + length;
            for (int j = i; j < argc - 1; ++j) argv[j] = argv[j + 1];
            --argc;
            return value;
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string rows = TakeOption(argc, argv, "--rows=");
    SetGrowthPath(TakeOption(argc, argv, "--growth="));
    benchmark::Initialize(&argc, argv);
    if (rows.empty()) {
        std::fprintf(stderr, "usage: %s --rows=FILE --growth=FILE [benchmark flags]\n", argv[0]);
        return 2;
    }

    fw::testing::Reset();
    QApplication application(argc, argv);
    KorvaSession korva(KorvaSession::Delivery::Direct);
    BareGlWindow bare;
    baseline::SceneData data{};
    CopySceneData(korva, data);
    bare.ShowAt(0, 0, 1024, 768);
    BenchWorld world{korva, bare, data};
    // Has to come before SizeBoth, which reaches the two windows through World().
    SetWorld(&world);
    if (!SizeBoth(1024, 768)) {
        std::fprintf(stderr, "could not size the windows to 1024 by 768\n");
        return 1;
    }

    RegisterPaintBenchmarks();
    RegisterMouseBenchmarks();
    RegisterGrowthBenchmark();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // world is a local of main, so the shared pointer is cleared before it goes out of scope.
    SetWorld(nullptr);
    // The exit code tells whether the table was written; a failed verdict does not change it.
    return WriteFigures(rows) ? 0 : 1;
}

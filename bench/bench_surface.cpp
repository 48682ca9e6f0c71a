#include "FrameCopyFloor.h"
#include "ManualClock.h"
#include "PageFaults.h"
#include "surface/DisplaySub.h"
#include "transitions/ISpecialeffects.h"
#include "transitions/SpecialeffectsServices.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kFrameBytes = size_t(kWidth) * kHeight * 4;

// A full-screen window surface with a committed picture, and the screen it lands on.
struct Scene {
    explicit Scene(const int32_t* transparency = nullptr)
        : surface(transparency, clock), target(kWidth, kHeight, DisplaySub::kFormat)
    {
        surface.open(nullptr, false, QRect(0, 0, kWidth, kHeight));
        QImage& back = surface.beginDraw();
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(back.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                row[x] = 0xFF000000u | uint32_t(x * 7) << 8 | uint32_t(y & 0xFF);
        }
        surface.endDraw(true);
        surface.present(nullptr);
        target.fill(0xFF404040u);
    }
    // What a material does every frame: a new picture waits to be committed.
    void markChanged()
    {
        surface.beginDraw();
        surface.endDraw(true);
    }
    ManualClock clock;
    DisplaySub surface;
    QImage target;
};

void setBytes(benchmark::State& state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFrameBytes));
}

void BM_Memcpy(benchmark::State& state)
{
    copyFrameBytes(state, kFrameBytes);
}
BENCHMARK(BM_Memcpy)->Name("BM_Memcpy/1920x1080");

// Two frame copies in a row, the floor of a commit plus a plain present: three
// frames in play do not stay in the cache the way the two of one copy do.
void BM_MemcpyTwice(benchmark::State& state)
{
    std::vector<uint8_t> from(kFrameBytes, 0x5A);
    std::vector<uint8_t> middle(kFrameBytes);
    std::vector<uint8_t> to(kFrameBytes);
    for (auto _ : state) {
        std::memcpy(middle.data(), from.data(), kFrameBytes);
        std::memcpy(to.data(), middle.data(), kFrameBytes);
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_MemcpyTwice)->Name("BM_MemcpyTwice/1920x1080");

// Commit of a changed picture plus a plain-copy present onto the screen.
void BM_SurfacePresent(benchmark::State& state)
{
    Scene scene;
    PageFaultCounter faults;
    for (auto _ : state) {
        scene.markChanged();
        benchmark::DoNotOptimize(scene.surface.present(&scene.target));
    }
    faults.report(state);
    setBytes(state);
}
BENCHMARK(BM_SurfacePresent)->Name("BM_SurfacePresent/1920x1080");

// Commit plus a present blended with a window transparency.
void BM_SurfacePresentAlpha(benchmark::State& state)
{
    const int32_t transparency = 100;
    Scene scene(&transparency);
    MaterialLook look;
    look.windowTransparent = true;
    scene.surface.setMaterial(look);
    for (auto _ : state) {
        scene.markChanged();
        benchmark::DoNotOptimize(scene.surface.present(&scene.target));
    }
    setBytes(state);
}
BENCHMARK(BM_SurfacePresentAlpha)->Name("BM_SurfacePresentAlpha/1920x1080");

// One frame of a running transition, halfway through: its frame drawn from the
// picture into the work picture, then presented onto the screen.
void BM_TransitionStep(benchmark::State& state)
{
    Scene scene;
    const int id = int(state.range(0));
    const bool hide = state.range(1) != 0;
    struct Ignore : ISpecialeffects {
        void transitionOver() override {}
    } callback;
    scene.surface.beginTransition(id, 1000, hide ? &callback : nullptr);
    scene.clock.advance(500);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.surface.present(&scene.target));
    setBytes(state);
}
BENCHMARK(BM_TransitionStep)
    ->Name("BM_TransitionStep/1920x1080")
    ->ArgNames({"id", "hide"})
    ->ArgsProduct({{140, 141, 20, 21, 22, 23, 81, 40}, {0, 1}});

} // namespace

BENCHMARK_MAIN();

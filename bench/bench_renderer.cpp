// Needs a display with GL: run it as `xvfb-run -a build/bench/bench_renderer`.
#include "FrameCopyFloor.h"
#include "OPENGLLIB_UTIL.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>


namespace {

constexpr int kSide = 512;
constexpr size_t kFrameBytes = size_t(kSide) * kSide * 4;

void setBytes(benchmark::State& state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFrameBytes));
}

void BM_Memcpy(benchmark::State& state)
{
    copyFrameBytes(state, kFrameBytes);
}

// One frame of the clock with its default settings (dial, numerals, label and date
// text), drawn, read back and copied into the host's picture, as every step does.
void BM_RenderClock(benchmark::State& state)
{
    QImage picture(kSide, kSide, QImage::Format_RGB32);
    auto* renderer = new OPENGLLIB_UTIL;
    renderer->SetTargetDC(&picture, kSide, kSide);
    renderer->SetMaterialKind(OPENGLLIB_UTIL::kClockKind);
    ClockParam param;
    param.areaWidth = kSide;
    param.areaHeight = kSide;
    renderer->SetClockParam(param);
    renderer->Start(0, 0, kSide, kSide);
    if (!renderer->HasGLContext())
        state.SkipWithError("no GL context: run under xvfb-run");
    for (auto _ : state) {
        renderer->RenderFrame();
        benchmark::DoNotOptimize(picture.constBits());
    }
    renderer->Stop();
    renderer->Release();
    setBytes(state);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_Memcpy/512x512", BM_Memcpy);
    benchmark::RegisterBenchmark("BM_RenderClock/512x512", BM_RenderClock)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

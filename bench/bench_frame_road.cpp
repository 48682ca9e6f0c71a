// The road of one frame: merge the screens, grab the merged picture, publish it in
// the shared frame block. Compared with a plain copy of the same bytes.
#include "FrameBlockWriter.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr size_t FrameBytes = size_t(Width) * Height * 4;

std::string benchBlockName()
{
    return "BENCH_FRAME_" + std::to_string(::getpid());
}

void memcpyFrame(benchmark::State& state)
{
    std::vector<unsigned char> from(FrameBytes, 0x5a);
    std::vector<unsigned char> to(FrameBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), FrameBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FrameBytes));
}

// One frame into the block under its mutex, then the event.
void publishFrame(benchmark::State& state)
{
    ipc::FrameBlockWriter writer(benchBlockName());
    if (!writer.open(FrameBytes)) {
        state.SkipWithError(writer.errorString().c_str());
        return;
    }
    std::vector<unsigned char> pixels(FrameBytes, 0x5a);
    ipc::FrameBitmap bitmap;
    bitmap.width = Width;
    bitmap.height = Height;
    bitmap.widthBytes = Width * 4;
    for (auto _ : state)
        benchmark::DoNotOptimize(writer.publish(bitmap, pixels.data(), pixels.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FrameBytes));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("BM_Memcpy/1920x1080", memcpyFrame);
    benchmark::RegisterBenchmark("BM_FrameBlockPublish/1920x1080", publishFrame);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

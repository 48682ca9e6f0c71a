#include "records/SingleLineTxtData.h"
#include "text/ColourCounters.h"
#include "text/TextLine.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 64;
constexpr size_t kStripBytes = size_t(kWidth) * kHeight * 4;

void setBytes(benchmark::State& state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kStripBytes));
}

// The floor: copying the strip's bytes once.
void BM_Memcpy(benchmark::State& state)
{
    std::vector<uint8_t> from(kStripBytes, 0x5A);
    std::vector<uint8_t> to(kStripBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kStripBytes);
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_Memcpy)->Name("BM_Memcpy/1920x64");

// One step of a seamless text scrolling left across the whole strip under a
// left-to-right gradient, as the material's work does it: black background, the
// text moved and drawn, the gradient laid over it.
void BM_TextStep(benchmark::State& state)
{
    SingleLineTxtData record;
    record.simpletext = "Orvexa 单行文字 scrolls along the screen, 1234567890";
    record.Font = "DejaVu Sans";
    record.FontSize = 42;
    record.BeBold = true;
    record.SimpleTxtType = 402;
    record.closeMove = true;
    record.AnimationSpeed = 5;
    record.Times = 1000000;
    record.y = -1;
    record.TxtColorMode = 3;
    record.FontColorList = {0xFF0000, 0x00FF00, 0x0000FF};
    const QSize size(kWidth, kHeight);
    TextLine line(record, size);
    ColourCounters counters;
    QImage surface(size, QImage::Format_RGB32);
    for (auto _ : state) {
        surface.fill(Qt::black);
        benchmark::DoNotOptimize(line.drawStep(surface, counters));
    }
    setBytes(state);
}
BENCHMARK(BM_TextStep)->Name("BM_TextStep/1920x64");

} // namespace

// Fonts need a GUI application; the benchmark needs no display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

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

constexpr int kStripWidth = 1920;
constexpr int kStripHeight = 128;

// A text record for an LED strip of 1920 × 128 pixels, in red, green and blue.
TextEffectParam stripRecord(const QString& text, int fontSize, int effect, int topOffset)
{
    TextEffectParam param;
    param.text = text;
    param.fontFace = QStringLiteral("DejaVu Sans");
    param.fontSize = fontSize;
    param.effect = effect;
    param.colours = {0x0000FF, 0x00FF00, 0xFF0000};
    param.pauseMs = 1000000;
    param.topOffset = topOffset;
    param.width = kStripWidth;
    param.height = kStripHeight;
    return param;
}

// A renderer drawing this colourful text into the picture; the error is set when the
// GL cannot draw it.
OPENGLLIB_UTIL* startStrip(benchmark::State& state, QImage& picture, const TextEffectParam& param)
{
    auto* renderer = new OPENGLLIB_UTIL;
    renderer->SetTargetDC(&picture, kStripWidth, kStripHeight);
    renderer->SetMaterialKind(OPENGLLIB_UTIL::kTextKind);
    renderer->SetTextEffectParam(param);
    renderer->Start(0, 0, kStripWidth, kStripHeight);
    if (!renderer->HasGLContext() || !renderer->program())
        state.SkipWithError("no GL context with shaders: run under xvfb-run");
    return renderer;
}

void BM_Memcpy(benchmark::State& state)
{
    copyFrameBytes(state, kFrameBytes);
}

// One frame of the clock with its default settings (dial, numerals, label and date
// text) copied into the host's picture, as every step does: drawn and read back when
// the shown second turned, the picture read back last otherwise.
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

// One frame of a still line of 100 colourful glyphs across an LED strip, drawn, read
// back and copied into the host's picture. The glyphs' outlines were tessellated on
// the first frame; the counter shows that the measured frames tessellate none.
void BM_ColourfulText(benchmark::State& state)
{
    QImage picture(kStripWidth, kStripHeight, QImage::Format_RGB32);
    const QString line = QStringLiteral("LED 显示屏 Colourful text 炫彩字 0123456789 ");
    QString text;
    while (text.size() < 100)
        text += line;
    text.truncate(100);
    TextEffectParam param = stripRecord(text, 18, 1, 50);
    param.colourEffect = 3;
    OPENGLLIB_UTIL* renderer = startStrip(state, picture, param);
    renderer->RenderFrame();
    const int tessellated = renderer->glyphShapes().tessellations();
    for (auto _ : state) {
        renderer->RenderFrame();
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["first_frame_tessellations"] = tessellated;
    state.counters["steady_tessellations"] = renderer->glyphShapes().tessellations() - tessellated;
    renderer->Stop();
    renderer->Release();
}

// One frame of the particle burst (effect 6) across an LED strip: 20 glyphs, each
// bursting into 200 stars that are moved and drawn one by one through the text program,
// then read back and copied into the host's picture. The burst starts over every time
// all glyphs have landed, so the figure averages a whole burst.
void BM_ParticleEffect(benchmark::State& state)
{
    constexpr int kGlyphs = 20;
    constexpr int kFramesPerBurst = kGlyphs * 7;  // 7 frames a glyph at speed 1
    QImage picture(kStripWidth, kStripHeight, QImage::Format_RGB32);
    TextEffectParam param = stripRecord(QStringLiteral("LED 显示屏 Particles 0123"), 60, 6, 30);
    param.text.truncate(kGlyphs);
    param.speed = 1;
    OPENGLLIB_UTIL* renderer = startStrip(state, picture, param);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kFramesPerBurst == 0) {
            state.PauseTiming();
            renderer->SetTextEffectParam(param);
            state.ResumeTiming();
        }
        renderer->RenderFrame();
        benchmark::DoNotOptimize(picture.constBits());
    }
    renderer->Stop();
    renderer->Release();
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_Memcpy/512x512", BM_Memcpy);
    benchmark::RegisterBenchmark("BM_RenderClock/512x512", BM_RenderClock)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ColourfulText/1920x128/100glyphs", BM_ColourfulText)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ParticleEffect/1920x128", BM_ParticleEffect)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

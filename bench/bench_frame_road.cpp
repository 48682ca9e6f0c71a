// The road of one frame: merge the screens, grab the merged picture, publish it in
// the shared frame block, with pictures that stay or that all change. Compared with
// a plain copy of the same bytes.
#include "FrameBlockWriter.h"
#include "ManualClock.h"
#include "MessageEngine.h"
#include "PageFaults.h"
#include "output/VideoOut.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "playback/MaterialKind.h"
#include "records/ImageData.h"
#include "surface/IFrameSink.h"
#include "system/DisplayDeviceManager.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr size_t FrameBytes = size_t(Width) * Height * 4;

std::string benchBlockName(const char* what)
{
    return std::string("BENCH_") + what + "_" + std::to_string(::getpid());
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
    ipc::FrameBlockWriter writer(benchBlockName("BLOCK"));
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

class Window : public IFrameSink {
public:
    Window(int width, int height, QPoint place = {}) : rect_(0, 0, width, height), place_(place) {}
    QRect clientRect() const override { return rect_; }
    void showFrame(const QImage&) override {}
    QPoint placeInParent() const override { return place_; }

private:
    QRect rect_;
    QPoint place_;
};

// Fills its window once and keeps showing it; each further work fills it again in
// the other of two shades.
class FlatMaterial : public MaterialKind<ImageData> {
public:
    explicit FlatMaterial(QRgb colour) : colour_(colour) {}
    int start() override
    {
        Material::start();
        return 1;
    }
    int work() override
    {
        surface()->beginDraw().fill(colour_ ^ (0x10 * (fills_++ % 2)));
        surface()->endDraw(true);
        return 0;
    }

private:
    QRgb colour_;
    int fills_ = 0;
};

// Two screens of 960 x 1080 side by side, both playing: each iteration merges
// them, grabs the merged picture and publishes it. Changing: each iteration first
// draws both screens' pictures anew, as a video in each would, and the screens
// take them.
void frameRoad(benchmark::State& state, bool changing)
{
    ManualClock clock;
    MessageEngine engine(clock);
    Window parent(Width, Height);
    Window left(Width / 2, Height);
    Window right(Width / 2, Height, QPoint(Width / 2, 0));
    DisplayDeviceManager manager;
    manager.init(nullptr, &engine);
    manager.setOutputParent(&parent);
    manager.setOutputBlockName(QString::fromStdString(benchBlockName("ROAD")));
    const QRgb colours[] = {0xFF0000, 0x00FF00};
    Window* windows[] = {&left, &right};
    std::vector<DisplayDevice*> screens;
    std::vector<FlatMaterial*> materials;
    for (int i = 0; i < 2; ++i) {
        DisplayDevice* screen = manager.createDisplayDevice(nullptr);
        screens.push_back(screen);
        screen->data().screenStartX = i * Width / 2;
        screen->data().screenWidth = Width / 2;
        screen->data().screenHeight = Height;
        screen->attachWindow(windows[i]);
        ActContent* window = screen->createAct(false)->createActContent();
        window->data().width = Width / 2;
        window->data().height = Height;
        materials.push_back(new FlatMaterial(colours[i]));
        window->addMaterial(materials.back());
    }
    if (manager.startOutput() != 0) {
        state.SkipWithError("the output did not open");
        return;
    }
    manager.playAll();
    for (int i = 0; i < 100; ++i)
        engine.advance(1);
    // The engine stands still from here: the loop below drives the road itself.
    PageFaultCounter faults;
    for (auto _ : state) {
        for (int i = 0; changing && i < 2; ++i) {
            materials[size_t(i)]->work();
            screens[size_t(i)]->work();
        }
        manager.work();
        manager.output()->work();
    }
    faults.report(state);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FrameBytes));
    manager.clear();
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("BM_Memcpy/1920x1080", memcpyFrame);
    benchmark::RegisterBenchmark("BM_FrameBlockPublish/1920x1080", publishFrame);
    benchmark::RegisterBenchmark("BM_FrameRoad/1920x1080/2screens", frameRoad, false);
    benchmark::RegisterBenchmark("BM_FrameRoad/1920x1080/2screens/changing", frameRoad, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/*
 * Times one frame of a screen whose picture windows are already loaded and shown, beside a plain
 * copy of the same number of bytes. The setup writes the pictures to files, builds a screen with
 * one act and a window per picture, and steps a manual clock until they had time to load. The
 * timed loop then calls the screen's work directly, with the clock standing still.
 */
#include "KVPicture.h"
#include "FrameCopyFloor.h"
#include "ManualClock.h"
#include "MessageEngine.h"
#include "PictureLoad.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "surface/IFrameSink.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>


namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// An output window that takes the frame and does nothing with it.
class NullSink : public IFrameSink {
public:
    QRect clientRect() const override { return QRect(0, 0, kWidth, kHeight); }
    // Only the pixel pointer is taken; the frame is neither read nor copied, so the sink adds next
    // to nothing to the figure.
    void showFrame(const QImage& frame) override { benchmark::DoNotOptimize(frame.constBits()); }
};

void BM_Memcpy(benchmark::State& state)
{
    copyFrameBytes(state, size_t(kWidth) * kHeight * 4);
}

// One frame period of a screen with a grid of picture windows already shown:
// the screen picks its acts' windows into its surface, presents it and hands the
// picture to its output window.
void BM_ScreenFrame(benchmark::State& state)
{
    const int windows = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    ManualClock clock;
    MessageEngine engine(clock);
    engine.init(0);
    NullSink sink;
    auto* screen = new DisplayDevice();
    screen->addRef();
    screen->data().screenWidth = kWidth;
    screen->data().screenHeight = kHeight;
    screen->init(&engine, &sink);
    Act* act = screen->createAct(false);
    // Two rows, with the columns rounded up: 8 windows give 4 columns of 480 x 540, and window 5
    // lands at 480, 540.
    const int columns = (windows + 1) / 2;
    const int w = kWidth / columns;
    const int h = kHeight / 2;
    for (int i = 0; i < windows; ++i) {
        QImage picture(640, 360, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 40 % 360, 200, 200));
        const QString path = dir.filePath(QString("picture%1.png").arg(i));
        picture.save(path);
        ActContent* window = act->createActContent();
        window->data().LeftBorder = (i % columns) * w;
        window->data().TopBorder = (i / columns) * h;
        window->data().width = w;
        window->data().height = h;
        auto* material = new KVPicture();
        material->setFilePath(path);
        material->data().MidAnimationTime = 3600 * 1000;
        window->addMaterial(material);
    }
    screen->play();
    // Loading finishes outside the clock's control, so each step waits for it and then runs what
    // it queued. All this stays out of the timed loop.
    for (int ms = 0; ms < 50; ++ms) {
        engine.advance(1);
        PictureLoad::waitForAll(10000);
        engine.runPending();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(screen->work());
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
    // The screen was given pointers to the local engine and sink, so it is cleared and released
    // before they go.
    screen->clear();
    engine.runPending();
    screen->release();
    engine.shutdown();
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("BM_Memcpy/1920x1080", BM_Memcpy);
    benchmark::RegisterBenchmark("BM_ScreenFrame/1920x1080", BM_ScreenFrame)->Arg(8);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

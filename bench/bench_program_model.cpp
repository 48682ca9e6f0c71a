// The player's model as the program runs it: one 1920x1080 screen, loaded from a
// saved project, with its view in the screens' container, playing at the real
// periods (the screen every 30 ms, the output every 40 ms) on the engine's own
// thread while the view paints on this one, the GUI thread. An iteration is one
// frame published in the frame block; its time is the whole process's processor
// time (decoding included), beside BM_Memcpy of the same bytes. Counters:
// copies/frame (that time over one memcpy of a frame, measured here),
// distinct/s (frames in the block that differ from the one before, per second) and
// faults/frame, frame_copies/frame (the bytes the process copied, in frames: see
// CopiedBytes). BM_VideoDecodeFloor is libvlc alone playing the video program's
// clip into a frame buffer of the same format, with nothing else: the part of the
// video program's figure that is libvlc's own.
//
// Its clock draws with GL: run it on a display that has GL, as
// `QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 2200x1300x24" build/bench/bench_program_model`.
#include "BenchApplication.h"
#include "BenchPrograms.h"
#include "ContainerFrameSink.h"
#include "CopiedBytes.h"
#include "DirectFramePut.h"
#include "DisplayScreenWidget.h"
#include "FrameBlockReader.h"
#include "FrameCopyFloor.h"
#include "ProcessorTime.h"
#include "MessageEngine.h"
#include "PageFaults.h"
#include "ProjectState.h"
#include "VlcBenchPlayer.h"
#include "VlcDecodedFrames.h"
#include "RecordingHost.h"
#include "playback/DisplayDevice.h"
#include "project/ProgramFile.h"
#include "project/tests/ProjectModel.h"
#include "runtime/ElementWalk.h"
#include "system/DisplayDeviceManager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QOpenGLContext>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

const QSize kSize(1920, 1080);
const size_t kFrameBytes = size_t(kSize.width()) * size_t(kSize.height()) * 4;
// Frames of play before the measure, and the frames measured.
constexpr int kSettleFrames = 50;
constexpr int kMeasuredFrames = 250;
// Every so many rows of a published frame are looked at to tell frames apart.
constexpr int kRowStep = 8;

// Reads the frame block as the configurator would, on a thread of its own: counts
// the frames and those that differ from the frame before (a sample of their rows),
// and wakes the GUI thread's event loop after each. Its own processor time is kept
// apart, so that it can be left out of the program's.
class BlockCounter {
public:
    explicit BlockCounter(std::string name) : name_(std::move(name)), thread_(&BlockCounter::run, this) {}
    ~BlockCounter()
    {
        stop_ = true;
        thread_.join();
    }
    BlockCounter(const BlockCounter&) = delete;
    BlockCounter& operator=(const BlockCounter&) = delete;

    int frames() const { return frames_; }
    int distinct() const { return distinct_; }
    double cpuMs() const { return cpuMs_; }

    // Runs the GUI thread's events until count frames were published in all.
    void waitForFrames(int count) const
    {
        QEventLoop loop;
        while (frames_ < count)
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    void run()
    {
        const CopiedBytes::NotCounted reading;
        ipc::FrameBlockReader reader(name_);
        std::vector<unsigned char> row;
        size_t lastKey = 0;
        while (!stop_) {
            if (!reader.isOpen()) {
                if (!reader.open())
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            size_t key = 0;
            ipc::FrameBitmap bitmap;
            const bool read = reader.waitForFrame(20)
                && reader.readFrame(bitmap, 20, [&](const ipc::FrameBitmap& frame, const ipc::FrameBlockReader::PixelReader& pixels) {
                       row.resize(size_t(frame.widthBytes));
                       for (int y = 0; y < frame.height; y += kRowStep) {
                           if (!pixels(size_t(y) * row.size(), row.data(), row.size()))
                               return;
                           key = key * 31 + std::hash<std::string_view>()(
                                                std::string_view(reinterpret_cast<const char*>(row.data()), row.size()));
                       }
                   });
            if (!read)
                continue;
            if (frames_ == 0 || key != lastKey)
                ++distinct_;
            lastKey = key;
            ++frames_;
            cpuMs_ = threadCpuMs();
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::User));
        }
    }

    const std::string name_;
    std::atomic<bool> stop_{false};
    std::atomic<int> frames_{0};
    std::atomic<int> distinct_{0};
    std::atomic<double> cpuMs_{0};
    std::thread thread_; // last: it starts once everything above is built
};

void memcpyFrame(benchmark::State& state)
{
    copyFrameBytes(state, kFrameBytes);
}

void programModel(benchmark::State& state, const QString& program)
{
    // Without GL the clock would try to start again at every frame, and no figure would mean anything.
    if (QOpenGLContext context; !context.create()) {
        state.SkipWithError("no GL context: run under xvfb-run with QT_QPA_PLATFORM=xcb");
        return;
    }
    QString clip;
    if (program == QLatin1String("video")) {
        clip = BenchPrograms::makeClip(QDir::home(), kSize, 60);
        if (clip.isEmpty()) {
            state.SkipWithError("ffmpeg could not make the clip");
            return;
        }
    }
    const QString saved = SavedSession::write({BenchPrograms::screenFor(program, kSize, clip)}, QString());
    if (!saved.isEmpty()) {
        state.SkipWithError(saved.toStdString().c_str());
        return;
    }
    const std::string blockName = "BENCH_MODEL_" + std::to_string(::getpid());
    // As the player's start sets it.
    DirectFramePut::drawSurfacesInSharedMemory();
    RecordingHost host;
    host.playing = true;
    // The screens' container, as the global player window holds the views.
    QWidget container;
    container.setGeometry(QRect(QPoint(0, 0), kSize));
    ContainerFrameSink outputParent(container);
    auto* view = new DisplayScreenWidget(host, &container);
    view->setScreenRect(QRect(QPoint(0, 0), kSize));
    container.show();
    view->show();

    ProjectRoot root;
    MessageEngine engine;
    DisplayDeviceManager manager;
    manager.init(&root, &engine);
    manager.setOutputParent(&outputParent);
    manager.setOutputBlockName(QString::fromStdString(blockName));
    if (ProgramFile(manager, manager.commandTimer(), engine).load(ProjectState::defaultProjectPath()) != 0) {
        state.SkipWithError("the saved project did not load");
        return;
    }
    forEachIn<DisplayDevice>(manager, [view](DisplayDevice* screen) { screen->attachWindow(view->frameSink()); });
    if (manager.startOutput() != 0) {
        state.SkipWithError(manager.outputError().toStdString().c_str());
        return;
    }
    manager.playAll();
    {
        BlockCounter block(blockName);
        block.waitForFrames(kSettleFrames);
        const double floorMs = medianCopyMs(kFrameBytes);
        const int framesBefore = block.frames();
        const int distinctBefore = block.distinct();
        const double counterBefore = block.cpuMs();
        const double cpuBefore = processCpuMs();
        const auto began = std::chrono::steady_clock::now();
        PageFaultCounter faults;
        const CopiedBytes copies(kFrameBytes);
        for (auto _ : state)
            block.waitForFrames(block.frames() + 1);
        faults.report(state);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        const int frames = std::max(1, block.frames() - framesBefore);
        copies.report(state, frames);
        const double programMs = processCpuMs() - cpuBefore - (block.cpuMs() - counterBefore);
        state.counters["cpu_ms/frame"] = programMs / frames;
        state.counters["copies/frame"] = programMs / frames / floorMs;
        state.counters["frames/s"] = frames / took.count();
        state.counters["distinct/s"] = (block.distinct() - distinctBefore) / took.count();
        state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFrameBytes));
    }
    manager.stopAll();
    manager.stopOutput();
    manager.clear();
}

void videoDecodeFloor(benchmark::State& state)
{
    const QString clip = BenchPrograms::makeClip(QDir::home(), kSize, 60);
    if (clip.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    VlcDecodedFrames frames(kSize);
    VlcBenchPlayer vlc(clip);
    libvlc_media_player_t* player = vlc.player();
    frames.attach(player);
    libvlc_media_player_play(player);
    if (!frames.waitFor(kSettleFrames)) {
        state.SkipWithError("libvlc showed no frames");
    } else {
        const double floorMs = medianCopyMs(kFrameBytes);
        const int before = frames.shown();
        const double cpuBefore = processCpuMs();
        PageFaultCounter faults;
        const CopiedBytes copies(kFrameBytes);
        for (auto _ : state) {
            if (!frames.waitFor(frames.shown() + 1)) {
                state.SkipWithError("no frame within 10 s");
                break;
            }
        }
        faults.report(state);
        const int shown = std::max(1, frames.shown() - before);
        copies.report(state, shown);
        const double decodeMs = processCpuMs() - cpuBefore;
        state.counters["cpu_ms/frame"] = decodeMs / shown;
        state.counters["copies/frame"] = decodeMs / shown / floorMs;
        state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFrameBytes));
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication application(argc, argv);
    benchmark::RegisterBenchmark("BM_Memcpy/1920x1080", memcpyFrame);
    for (const char* program : {"mix", "video"}) {
        benchmark::RegisterBenchmark((std::string("BM_ProgramModel/1920x1080/") + program).c_str(), programModel,
                                     QString::fromLatin1(program))
            ->Iterations(kMeasuredFrames)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_VideoDecodeFloor/1920x1080", videoDecodeFloor)
        ->Iterations(kMeasuredFrames)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

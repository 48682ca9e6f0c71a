#include "FrameCopyFloor.h"
#include "MediaTool.h"
#include "PageFaults.h"
#include "ProcessorTime.h"
#include "VlcBenchPlayer.h"
#include "surface/DisplaySub.h"
#include "video/VlcFrameTarget.h"

#include <benchmark/benchmark.h>
#include <vlc/vlc.h>

#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kFrameBytes = size_t(kWidth) * kHeight * 4;

void BM_Memcpy(benchmark::State& state)
{
    copyFrameBytes(state, kFrameBytes);
}

// The video callbacks of the material, timed from lock to the commit that follows
// unlock: libvlc's copy of the frame into the surface and the surface's commit. The
// page faults and the processor time ("cpu_us/frame", which a busy machine does not
// stretch the way it does the time on the clock) are counted on libvlc's video
// thread over the same span, so the decoder's work on its other threads is left out.
struct TimedFrames {
    VlcFrameTarget* target = nullptr;
    DisplaySub* surface = nullptr;
    std::chrono::steady_clock::time_point locked;
    long faultsAtLock = 0;
    long faults = 0;
    double cpuAtLock = 0;
    double cpuSeconds = 0;
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<double> seconds;

    static void* lock(void* opaque, void** planes)
    {
        auto* self = static_cast<TimedFrames*>(opaque);
        self->locked = std::chrono::steady_clock::now();
        self->faultsAtLock = PageFaultCounter::minorFaults(RUSAGE_THREAD);
        self->cpuAtLock = threadCpuMs() / 1e3;
        return VlcFrameTarget::lock(self->target, planes);
    }
    static void unlock(void* opaque, void* picture, void* const* planes)
    {
        auto* self = static_cast<TimedFrames*>(opaque);
        VlcFrameTarget::unlock(self->target, picture, planes);
        self->surface->present(nullptr);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - self->locked;
        const long faults = PageFaultCounter::minorFaults(RUSAGE_THREAD) - self->faultsAtLock;
        const double cpu = threadCpuMs() / 1e3 - self->cpuAtLock;
        std::lock_guard<std::mutex> guard(self->mutex);
        self->faults += faults;
        self->cpuSeconds += cpu;
        self->seconds.push_back(took.count());
        self->arrived.notify_one();
    }
    // Steady state from here: the frames so far and their faults are dropped.
    void restartFaults()
    {
        std::lock_guard<std::mutex> guard(mutex);
        faults = 0;
        cpuSeconds = 0;
        seconds.clear();
    }
    void report(benchmark::State& state)
    {
        std::lock_guard<std::mutex> guard(mutex);
        const double frames = double(std::max<int64_t>(1, int64_t(state.iterations())));
        state.counters["faults/frame"] = double(faults) / frames;
        state.counters["cpu_us/frame"] = cpuSeconds * 1e6 / frames;
    }
    bool next(double& took)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!arrived.wait_for(lock, std::chrono::seconds(10), [&] { return !seconds.empty(); }))
            return false;
        took = seconds.front();
        seconds.pop_front();
        return true;
    }
};

// One decoded 1920 x 1080 frame arriving through the callbacks into a window's
// memory-mode surface and committed, from a clip that loops; decoding is not timed.
void BM_VideoFrame(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString clip = dir.filePath("loop.mkv");
    if (!runFfmpeg({"-f", "lavfi", "-i", "testsrc=s=1920x1080:r=25:d=0.2", "-c:v", "png", "-pix_fmt", "bgra", clip})) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    DisplaySub surface;
    surface.open(nullptr, true, QRect(0, 0, kWidth, kHeight));
    VlcFrameTarget target(surface);
    TimedFrames timed;
    timed.target = &target;
    timed.surface = &surface;

    VlcBenchPlayer vlc(clip, {":input-repeat=65535"});
    libvlc_media_player_t* player = vlc.player();
    target.attach(player);
    libvlc_video_set_callbacks(player, &TimedFrames::lock, &TimedFrames::unlock, &VlcFrameTarget::display, &timed);
    libvlc_media_player_play(player);

    timed.restartFaults();
    for (auto _ : state) {
        double took = 0;
        if (!timed.next(took)) {
            state.SkipWithError("no frame within 10 s");
            break;
        }
        state.SetIterationTime(took);
    }
    timed.report(state);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFrameBytes));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("BM_Memcpy/1920x1080", BM_Memcpy);
    benchmark::RegisterBenchmark("BM_VideoFrame/1920x1080", BM_VideoFrame)->UseManualTime()->Iterations(100);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The raw-Ethernet sender's hot path: cutting a picture into row frames, and
// sending a picture over a veth pair, through the transmit ring and in bursts
// through the capture's socket, against a plain AF_PACKET socket loop that sends
// the same frames (also measured right after each, as the x_floor ratio); and
// the screen manager's frame tick, which takes the player's frame out of the
// shared block and hands it over, against one plain copy of a frame; and the
// user-space part of the configurator's road from the frame block to the
// transmit ring, against one copy of a frame out of the caches; and the idle
// tick, the same desktop picture offered again unchanged, against the bare send
// of its frames by the bare senders, the cheaper of them. The veth benchmarks need
// root (network namespaces).
#include "BareBatchSend.h"
#include "BareRingSend.h"
#include "FrameBlockRows.h"
#include "FrameBlockWriter.h"
#include "FrameCopyFloor.h"
#include "ICommunication.h"
#include "ImageSendThread.h"
#include "LedScreenManager.h"
#include "NetnsScope.h"
#include "PageFaults.h"
#include "PcapAdapter.h"
#include "PerRowSendFloor.h"
#include "PictureBuffer.h"
#include "ProcessorTime.h"
#include "RingSendFloor.h"
#include "RowSlicer.h"
#include "SendQueue.h"
#include "VethTestbed.h"

#include <QCoreApplication>
#include <QImage>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <cstring>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::vector<uchar> packedPicture(int width, int height)
{
    std::vector<uchar> pixels(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uchar>(i * 31);
    return pixels;
}

int framesOfPicture(int width, int height)
{
    return 4 + height * RowSlicer::framesPerRow(width);
}

void BM_Memcpy(benchmark::State& state, int width, int height)
{
    const std::vector<uchar> from = packedPicture(width, height);
    std::vector<uchar> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(from.size()));
}

void BM_SliceRows(benchmark::State& state, int width, int height)
{
    const std::vector<uchar> pixels = packedPicture(width, height);
    SendQueue queue(PcapAdapter::kSendQueueBytes, PcapAdapter::kFramesPerBurst);
    for (auto _ : state) {
        RowSlicer::slice(pixels.data(), width, height, [&](const uchar* header, const uchar* body, int bytes) {
            if (!queue.fits(RowSlicer::kHeaderLength + bytes))
                queue.clear(); // where the sender would hand the queue to the kernel
            queue.append(header, RowSlicer::kHeaderLength, body, bytes);
            return 0;
        });
        queue.clear();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(pixels.size()));
}

// A bound transport that takes nothing: the picture is copied by the receiver of the signal.
class IdleLink : public ICommunication {
public:
    int sendPackage(const uchar*, uint, uchar, uchar, uint) override { return 0; }
    void startSendPkg(int, int) override {}
    void pauseSending() override {}
    void resumeSending() override {}
    void stopSending(int) override {}
    void setStartPos(int) override {}
};

// One tick with a frame of width x height waiting in the block: the copy out under
// the block's mutex, the picture of the default print size, and the hand-over, in
// which the transport copies the picture (as its slot does) before the emit returns.
void BM_FrameTick(benchmark::State& state, int width, int height)
{
    const std::string name = "BMFT" + std::to_string(::getpid());
    ipc::FrameBlockWriter writer(name);
    ipc::FrameBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.widthBytes = width * 4;
    const std::vector<uchar> frame(bitmap.pixelBytes(), 0x5A);
    if (!writer.open(frame.size()) || !writer.publish(bitmap, frame.data(), frame.size())) {
        state.SkipWithError(writer.errorString().c_str());
        return;
    }
    LedScreenManager manager(SystemClock::instance(), nullptr, name);
    IdleLink link;
    manager.setupCommunicationInterface(&link);
    manager.setPlayWinMode({2, 0, 0, 0, 0});
    PictureBuffer taken;
    bool handedOver = false;
    QObject::connect(&manager, &LedScreenManager::signalSendScreenImage,
        [&](QImage* picture) { handedOver = taken.copyFrom(*picture); });
    PageFaultCounter faults;
    for (auto _ : state) {
        manager.frameTick();
        benchmark::DoNotOptimize(taken.pixels());
    }
    faults.report(state);
    if (!handedOver)
        state.SkipWithError("no picture was handed over");
}

// A veth pair in namespaces of the benchmark's own, the calling thread in the local one.
struct VethBench {
    VethTestbed bed;
    std::unique_ptr<NetnsScope> inLocal;

    bool up(benchmark::State& state)
    {
        const QString reason = VethTestbed::unavailableReason();
        if (!reason.isEmpty() || !bed.isUp()) {
            state.SkipWithError(qPrintable(reason.isEmpty() ? bed.error() : reason));
            return false;
        }
        inLocal = std::make_unique<NetnsScope>(bed.localNamespace());
        if (!inLocal->entered()) {
            state.SkipWithError("cannot enter the namespace");
            return false;
        }
        return true;
    }
};

void reportFrames(benchmark::State& state, int framesPerPicture)
{
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * framesPerPicture,
                                                    benchmark::Counter::kIsRate);
}

// The image thread sending pictures on a veth pair of the benchmark's own.
struct SenderOnVeth {
    explicit SenderOnVeth(PcapAdapter::Transmit transmit) : adapter(transmit) {}

    bool up(benchmark::State& state)
    {
        if (!veth.up(state))
            return false;
        if (adapter.open(veth.bed.localInterface()) != 0) {
            state.SkipWithError("cannot open the veth end");
            return false;
        }
        return true;
    }

    // The process's processor time per picture, offered and sent at each iteration;
    // written again before each where written is set, as a new frame is.
    double msPerPicture(benchmark::State& state, QImage& picture, bool written)
    {
        const double began = processCpuMs();
        for (auto _ : state) {
            if (written)
                picture.bits();
            thread.takePicture(&picture);
            thread.waitUntilIdle(-1);
        }
        reportFrames(state, framesOfPicture(picture.width(), picture.height()));
        return (processCpuMs() - began) / static_cast<double>(state.iterations());
    }

    VethBench veth;
    PcapAdapter adapter;
    ImageSendThread thread{adapter};
};

void BM_SendPicture(benchmark::State& state, int width, int height, PcapAdapter::Transmit transmit)
{
    SenderOnVeth sender(transmit);
    if (!sender.up(state))
        return;
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(0x123456);
    // Packed at every run, not sent as packed before.
    const double perPicture = sender.msPerPicture(state, picture, true);
    // The floor on the same veth pair, right after: the ratio is of one run.
    const PerRowSendFloor floor(sender.veth.bed.localInterface(), width, height);
    if (floor.isOpen()) {
        const double floorMs = floor.medianCpuMs();
        state.counters["floor_ms"] = floorMs;
        state.counters["x_floor"] = perPicture / floorMs;
    }
}

// The idle tick: the desktop unchanged, its picture (the same cacheKey()) offered
// again at every tick, as the configurator offers it when nothing is drawn. Its
// processor time per picture beside the bare-send floor of that picture, measured
// right after on the same veth pair: the cheaper of its prebuilt frames sent by a
// transmit ring with a virtio-net header and by sendmmsg in batches
// (x_bare_send_floor, held to 1.25: held_to_floor 1 within, 0 over); the transport's
// own ring beside it (ring_floor_ms). packs counts the pictures packed: one, the first.
void BM_IdleTick(benchmark::State& state, int width, int height)
{
    constexpr double kBareSendFloors = 1.25;
    SenderOnVeth sender(PcapAdapter::Transmit::Ring);
    if (!sender.up(state))
        return;
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(0x123456);
    sender.thread.takePicture(&picture);
    sender.thread.waitUntilIdle(-1);
    const double perPicture = sender.msPerPicture(state, picture, false);
    state.counters["packs"] = sender.thread.picturesPacked();
    const QString interface = sender.veth.bed.localInterface();
    BareRingSend ring(interface, width, height);
    BareBatchSend batches(interface, width, height);
    if (!ring.isOpen() || !batches.isOpen()) {
        state.SkipWithError("cannot open the bare senders");
        return;
    }
    const double floorMs = std::min(medianThreadCpuMs(30, [&ring] { ring.sendPicture(); }),
                                    medianThreadCpuMs(30, [&batches] { batches.sendPicture(); }));
    state.counters["bare_send_floor_ms"] = floorMs;
    state.counters["x_bare_send_floor"] = perPicture / floorMs;
    state.counters["held_to_floor"] = perPicture <= kBareSendFloors * floorMs ? 1 : 0;
    RingSendFloor transport(interface, width, height);
    if (transport.isOpen())
        state.counters["ring_floor_ms"] = medianThreadCpuMs(30, [&transport] { transport.sendPicture(); });
}

// The floor: the same frames, prebuilt, sent one send() each on a plain packet socket.
void BM_RawSocketBaseline(benchmark::State& state, int width, int height)
{
    VethBench veth;
    if (!veth.up(state))
        return;
    const PerRowSendFloor floor(veth.bed.localInterface(), width, height);
    if (!floor.isOpen()) {
        state.SkipWithError("cannot open a packet socket");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(floor.sendPicture());
    reportFrames(state, floor.frameCount());
}

// Processor time the calling thread spent in user space so far, in seconds.
double threadUserSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6;
}

// A frame of the player's size published in a block of the benchmark's own name.
struct PublishedFrame {
    PublishedFrame(int width, int height) : writer("BMBR" + std::to_string(::getpid()))
    {
        bitmap.width = width;
        bitmap.height = height;
        bitmap.widthBytes = width * 4;
        pixels.resize(bitmap.pixelBytes());
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uchar>(i * 7);
        published = writer.open(pixels.size()) && publish();
    }
    // As the player does, every frame: the block leaves the reader's caches.
    bool publish() { return writer.publish(bitmap, pixels.data(), pixels.size()); }

    ipc::FrameBlockWriter writer;
    ipc::FrameBitmap bitmap;
    std::vector<uchar> pixels;
    bool published = false;
};

// One picture of the player's from the published block into the transmit ring's
// slots on a veth, as the configurator takes it, timed by the processor time spent
// in user space: the kernel's part of the send is the same whatever the road.
// x_cold: that time per picture over a copy of the frame out of the caches,
// measured right after.
void BM_BlockToRing(benchmark::State& state, int width, int height)
{
    VethBench veth;
    if (!veth.up(state))
        return;
    PublishedFrame frame(width, height);
    PcapAdapter adapter(PcapAdapter::Transmit::Ring);
    if (!frame.published || adapter.open(veth.bed.localInterface()) != 0) {
        state.SkipWithError("cannot publish the frame or open the veth end");
        return;
    }
    FrameBlockRows block(frame.writer.name());
    block.setPrint(width, height, nullptr);
    PictureBuffer spare; // where the rows would be packed without a ring
    double userSeconds = 0;
    for (auto _ : state) {
        frame.publish();
        const double began = threadUserSeconds();
        int sent = PcapAdapter::NoData;
        block.read([&](const PixelRows& rows) { sent = adapter.sendRows(rows, spare); });
        const double spent = threadUserSeconds() - began;
        state.SetIterationTime(spent);
        userSeconds += spent;
        if (sent != PcapAdapter::Sent) {
            state.SkipWithError("the rows did not all leave");
            return;
        }
    }
    const double perPicture = userSeconds * 1e3 / double(state.iterations());
    state.counters["x_cold"] = perPicture / coldCopyMs(frame.pixels.size());
}

// One copy of a frame between buffers that are out of the caches (more than
// 256 MB were copied through others since), timed by the thread's processor time.
void BM_ColdFrameCopy(benchmark::State& state, int width, int height)
{
    const size_t frameBytes = size_t(width) * size_t(height) * 4;
    const size_t buffers = (size_t(256) << 20) / frameBytes + 2;
    std::vector<std::vector<uchar>> pool(buffers, std::vector<uchar>(frameBytes, 0x5A));
    size_t next = 0;
    for (auto _ : state) {
        const std::vector<uchar>& from = pool[next % buffers];
        std::vector<uchar>& to = pool[(next + buffers / 2) % buffers];
        ++next;
        const double began = threadCpuMs();
        std::memcpy(to.data(), from.data(), frameBytes);
        benchmark::ClobberMemory();
        state.SetIterationTime((threadCpuMs() - began) / 1e3);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frameBytes));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the test bed runs the ip tool through QProcess
    QLoggingCategory::setFilterRules(QStringLiteral("orvexa.rawether.debug=false"));
    benchmark::RegisterBenchmark("BM_Memcpy/1920x1080", BM_Memcpy, 1920, 1080);
    benchmark::RegisterBenchmark("BM_FrameTick/1920x1080", BM_FrameTick, 1920, 1080);
    benchmark::RegisterBenchmark("BM_SliceRows/1920x1080", BM_SliceRows, 1920, 1080);
    benchmark::RegisterBenchmark("BM_BlockToRing/1920x1080", BM_BlockToRing, 1920, 1080)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ColdFrameCopy/1920x1080", BM_ColdFrameCopy, 1920, 1080)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // Processor time of the whole process: the image thread sends, the main thread waits.
    for (const QSize& size : {QSize(512, 512), QSize(1920, 1080)}) {
        const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
        benchmark::RegisterBenchmark(("BM_IdleTick/" + name).c_str(), BM_IdleTick, size.width(), size.height())
            ->UseRealTime()
            ->MeasureProcessCPUTime();
    }
    for (const QSize& size : {QSize(1024, 512), QSize(1920, 1080)}) {
        const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
        benchmark::RegisterBenchmark(("BM_SendPicture/" + name).c_str(), BM_SendPicture, size.width(), size.height(),
                                     PcapAdapter::Transmit::Ring)
            ->UseRealTime()
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark(("BM_SendPictureInBursts/" + name).c_str(), BM_SendPicture, size.width(),
                                     size.height(), PcapAdapter::Transmit::Bursts)
            ->UseRealTime()
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark(("BM_RawSocketBaseline/" + name).c_str(), BM_RawSocketBaseline, size.width(),
                                     size.height())
            ->UseRealTime()
            ->MeasureProcessCPUTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

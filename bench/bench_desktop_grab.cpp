// One grab of a 1920x1080 area of the desktop, as the configurator sends it when
// no player publishes frames: Qt's screen grab (the old way) beside the grab into
// memory shared with the X server, in the same run, on an X server of the
// benchmark's own. Another program paints a pixel of the area before each grab, so
// that the shared grab reads it whole; "Unchanged" is that grab where nothing was
// painted, as on an idle desktop. Then the configurator's whole road from the
// desktop to the rows it sends, in the same run: the print area as it is, with its
// colours scaled, and a 1280x720 play window stretched to it with its colours
// scaled; each is the shared grab, the one pass that fits the picture where one is
// needed, and the packing into the send buffer. Counters: the process's page
// faults per grab ("faults/frame") and the X server's processor time per grab
// ("server_ms"). A plain copy of the area's bytes is the floor.
#include "DesktopGrab.h"
#include "DesktopPainter.h"
#include "FrameCopyFloor.h"
#include "PageFaults.h"
#include "PictureBuffer.h"
#include "PrintAreaPicture.h"
#include "SharedMemoryDesktopGrab.h"
#include "XvfbServer.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>

#include <unistd.h>

#include <cstdio>

namespace {

const QRect kArea(40, 60, 1920, 1080);
const QRect kPlayWindow(100, 80, 1280, 720);

qint64 g_serverPid = 0;
DesktopPainter* g_painter = nullptr;

// A pixel of the area painted by another program, each time another colour.
void paintPixel()
{
    static QRgb colour = 0;
    colour = (colour + 0x010305) & 0xFFFFFF;
    g_painter->paint(QRect(kArea.topLeft(), QSize(1, 1)), colour);
}

// The X server's processor time so far, user and system, in milliseconds.
double serverCpuMs()
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(g_serverPid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // After the command's name, which may hold blanks: utime is the 12th field, stime the 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(") ") + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return 1000.0 * (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// painted: whether a pixel of the area is painted before each grab (not timed).
template <typename Grab>
void grabArea(benchmark::State& state, Grab grab, bool painted = true)
{
    if (grab().size() != kArea.size()) {
        state.SkipWithError("no picture of the area");
        return;
    }
    grab(); // the image is made and touched once
    const PageFaultCounter faults;
    const double serverBefore = serverCpuMs();
    for (auto _ : state) {
        if (painted) {
            state.PauseTiming();
            paintPixel();
            state.ResumeTiming();
        }
        const QImage picture = grab();
        benchmark::DoNotOptimize(picture.constBits());
    }
    faults.report(state);
    state.counters["server_ms"] = (serverCpuMs() - serverBefore) / double(std::max<int64_t>(1, state.iterations()));
    state.SetBytesProcessed(int64_t(state.iterations()) * kArea.width() * kArea.height() * 4);
}

void qtScreenGrab(benchmark::State& state)
{
    grabArea(state, [] { return DesktopGrab::grab(kArea); });
}

void sharedMemoryGrab(benchmark::State& state, bool painted)
{
    SharedMemoryDesktopGrab grabber;
    grabArea(state, [&] { return grabber.grab(kArea); }, painted);
    if (!grabber.sharesMemory())
        state.SkipWithError("the X server shares no memory here");
}

// The tables of a print whose red and blue maxima are below full.
ColourTables dimmedTables()
{
    ColourTables tables{};
    for (int value = 0; value < 256; ++value) {
        tables[0][size_t(value)] = uchar(200 * value / 255);
        tables[1][size_t(value)] = uchar(value);
        tables[2][size_t(value)] = uchar(64 * value / 255);
    }
    return tables;
}

// From the grab of rect to the packed rows of the print area; with tables the
// colours are scaled, and a grab of another size than the area is stretched to it.
void desktopRoad(benchmark::State& state, const QRect& rect, bool scaleColours)
{
    SharedMemoryDesktopGrab grabber;
    PrintAreaPicture printPicture;
    PictureBuffer sent;
    const ColourTables tables = dimmedTables();
    grabArea(state, [&] {
        QImage picture = grabber.grab(rect);
        if (scaleColours || rect.size() != kArea.size())
            picture = printPicture.fit(picture, kArea.size(), scaleColours ? &tables : nullptr);
        sent.copyFrom(picture);
        return picture;
    });
    if (!grabber.sharesMemory())
        state.SkipWithError("the X server shares no memory here");
}

void copyArea(benchmark::State& state)
{
    copyFrameBytes(state, size_t(kArea.width()) * size_t(kArea.height()) * 4);
}

} // namespace

int main(int argc, char** argv)
{
    XvfbServer server(kArea.right() + 41, kArea.bottom() + 41);
    if (server.display().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.error()));
        return 1;
    }
    g_serverPid = server.processId();
    DesktopPainter painter(server.display());
    g_painter = &painter;
    qputenv("DISPLAY", server.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    benchmark::RegisterBenchmark("BM_Memcpy/1920x1080", copyArea);
    benchmark::RegisterBenchmark("BM_DesktopGrab/QtScreen/1920x1080", qtScreenGrab);
    benchmark::RegisterBenchmark("BM_DesktopGrab/SharedMemory/1920x1080",
                                 [](benchmark::State& state) { sharedMemoryGrab(state, true); });
    benchmark::RegisterBenchmark("BM_DesktopGrab/SharedMemoryUnchanged/1920x1080",
                                 [](benchmark::State& state) { sharedMemoryGrab(state, false); });
    benchmark::RegisterBenchmark("BM_DesktopRoad/AsItIs/1920x1080",
                                 [](benchmark::State& state) { desktopRoad(state, kArea, false); });
    benchmark::RegisterBenchmark("BM_DesktopRoad/ColoursScaled/1920x1080",
                                 [](benchmark::State& state) { desktopRoad(state, kArea, true); });
    benchmark::RegisterBenchmark("BM_DesktopRoad/Stretched1280x720ColoursScaled/1920x1080",
                                 [](benchmark::State& state) { desktopRoad(state, kPlayWindow, true); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

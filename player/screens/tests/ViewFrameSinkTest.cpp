#include "DisplayScreenWidget.h"
#include "RecordingHost.h"
#include "ViewFrameSink.h"
#include "surface/DisplaySub.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <atomic>
#include <set>
#include <thread>

namespace {

// The engine hands frames over on its own thread while the GUI thread paints.
TEST(ViewFrameSink, FramesFromTheEngineThreadArePaintedOnTheGuiThread)
{
    RecordingHost host;
    host.playing = true;
    DisplayScreenWidget view(host);
    view.setScreenRect({0, 0, 64, 32});
    view.show();
    EXPECT_EQ(view.frameSink()->clientRect(), QRect(0, 0, 64, 32));

    constexpr int kFrames = 200;
    std::atomic<bool> done{false};
    std::thread engine([&] {
        QImage frame(64, 32, QImage::Format_RGB32);
        for (int i = 1; i <= kFrames; ++i) {
            frame.fill(QColor(i, 0, 255 - i));
            view.frameSink()->showFrame(frame);
        }
        done = true;
    });
    QElapsedTimer limit;
    limit.start();
    while (!done && limit.elapsed() < hangDeadlineMs()) {
        QApplication::processEvents();
        view.grab();
    }
    engine.join();
    QApplication::processEvents();
    EXPECT_EQ(view.grab().toImage().pixel(10, 10) & 0xFFFFFF, qRgb(kFrames, 0, 255 - kFrames) & 0xFFFFFF);
}

// A paint device that notes the pictures drawn on it: their pixels and their buffer.
class NotingDevice : public QPaintDevice, public QPaintEngine {
public:
    std::set<const uchar*> buffers;
    QImage last;

    QPaintEngine* paintEngine() const override { return const_cast<NotingDevice*>(this); }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
    {
        buffers.insert(image.constBits());
        last = image.copy();
    }
    Type type() const override { return QPaintEngine::User; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 64;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }
};

// A frame is painted from the picture the engine showed: the view keeps no copy.
TEST(ViewFrameSink, AFrameIsPaintedFromThePictureShownWithNoCopyOfItsOwn)
{
    QWidget view;
    ViewFrameSink sink(view);
    NotingDevice device;
    for (const QSize& size : {QSize(16, 8), QSize(16, 8), QSize(32, 8)}) {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(QColor(10 * size.width(), 0, 0));
        sink.showFrame(frame);
        QPainter painter(&device);
        sink.paint(painter);
        EXPECT_EQ(device.last, frame) << size.width();
        EXPECT_TRUE(device.buffers.count(frame.constBits())) << size.width();
    }
}

// A screen's surface presents its pictures to the view, which keeps the one it shows
// until the next: the pictures take turns in a few buffers, none is made per frame.
TEST(ViewFrameSink, ASurfacesFramesTakeTurnsInAFewBuffers)
{
    QWidget view;
    ViewFrameSink sink(view);
    NotingDevice device;
    DisplaySub surface;
    ASSERT_EQ(surface.open(&sink, false, QRect(0, 0, 16, 8)), 0);
    for (int i = 1; i <= 20; ++i) {
        surface.beginDraw().fill(QColor(10 * i, 0, 0));
        surface.endDraw(true);
        ASSERT_EQ(surface.present(sink), 1);
        QPainter painter(&device);
        sink.paint(painter);
        EXPECT_EQ(device.last.pixel(3, 3), QColor(10 * i, 0, 0).rgb()) << i;
    }
    EXPECT_LE(device.buffers.size(), 3u);
}

// A view that notes where it was asked to paint.
class PaintedView : public QWidget {
public:
    PaintedView() { setAutoFillBackground(true); }
    ViewFrameSink sink{*this};
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        painted += event->region();
        QPainter painter(this);
        sink.paint(painter);
    }
};

// Only where a frame differs from the one before is painted again, the same frame
// again paints nothing, and no background is painted under a frame that covers the view.
TEST(ViewFrameSink, OnlyWhatChangedIsPaintedAndNoBackgroundUnderAFrameThatCoversTheView)
{
    PaintedView view;
    view.resize(32, 16);
    view.show();
    // The sink's call, then the repaint it asks for, each through the event queue.
    const auto settle = [] {
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
    };
    settle();
    const auto paintedFor = [&view, &settle](const QImage& frame, const QRegion& changed) {
        view.painted = QRegion();
        view.sink.showChangedFrame(frame, changed);
        settle();
        return view.painted;
    };
    QImage first(32, 16, QImage::Format_RGB32);
    first.fill(Qt::red);
    EXPECT_EQ(paintedFor(first, QRect(0, 0, 4, 4)), QRegion(view.rect())) << "the first frame is painted whole";
    EXPECT_TRUE(view.testAttribute(Qt::WA_OpaquePaintEvent));
    QImage second = first.copy();
    second.setPixel(10, 5, qRgb(0, 0, 255));
    EXPECT_EQ(paintedFor(second, QRect(10, 5, 1, 1)), QRegion(10, 5, 1, 1));
    EXPECT_EQ(view.grab().toImage().pixel(10, 5), qRgb(0, 0, 255));
    EXPECT_TRUE(paintedFor(second, QRegion()).isEmpty()) << "the same frame again";

    QImage smaller(16, 16, QImage::Format_RGB32);
    smaller.fill(Qt::green);
    EXPECT_EQ(paintedFor(smaller, QRegion()), QRegion(view.rect())) << "a frame of another size";
    EXPECT_FALSE(view.testAttribute(Qt::WA_OpaquePaintEvent)) << "the background shows beside a smaller frame";
    view.painted = QRegion();
    view.sink.showNoFrame();
    settle();
    EXPECT_EQ(view.painted, QRegion(smaller.rect())) << "no frame: the background again where the last one lay";
    EXPECT_FALSE(view.testAttribute(Qt::WA_OpaquePaintEvent));
}

// A view laid out larger than the frame it shows has its background painted where the
// frame does not reach, without waiting for a frame that changes.
TEST(ViewFrameSink, AViewGrownPastItsFrameShowsItsBackgroundThere)
{
    PaintedView view;
    view.resize(32, 16);
    view.show();
    QImage frame(32, 16, QImage::Format_RGB32);
    frame.fill(Qt::red);
    view.sink.showChangedFrame(frame, frame.rect());
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    ASSERT_TRUE(view.testAttribute(Qt::WA_OpaquePaintEvent));
    view.sink.setPlacement(QRect(0, 0, 64, 32));
    EXPECT_FALSE(view.testAttribute(Qt::WA_OpaquePaintEvent));
    view.sink.setPlacement(QRect(0, 0, 32, 16));
    EXPECT_TRUE(view.testAttribute(Qt::WA_OpaquePaintEvent));
}

} // namespace

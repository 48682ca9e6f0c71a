#include "DisplayScreenWidget.h"
#include "RecordingHost.h"
#include "ViewFrameSink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEngine>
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
    while (!done && limit.elapsed() < 10000) {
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

// Frames of one size take turns in one kept buffer; a frame of another size gets
// a buffer of its size.
TEST(ViewFrameSink, FramesOfOneSizeAreKeptInOneBuffer)
{
    QWidget view;
    ViewFrameSink sink(view);
    NotingDevice device;
    QImage frame(16, 8, QImage::Format_RGB32);
    for (int i = 1; i <= 4; ++i) {
        frame.fill(QColor(10 * i, 0, 0));
        sink.showFrame(frame);
        QPainter painter(&device);
        sink.paint(painter);
        EXPECT_EQ(device.last, frame) << i;
    }
    EXPECT_EQ(device.buffers.size(), 1u);

    QImage larger(32, 8, QImage::Format_RGB32);
    larger.fill(Qt::blue);
    sink.showFrame(larger);
    QPainter painter(&device);
    sink.paint(painter);
    EXPECT_EQ(device.last, larger);
}

} // namespace

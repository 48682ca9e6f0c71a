#include "DisplayScreenWidget.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include <atomic>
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

} // namespace

#include "AllocationCounter.h"
#include "DesktopPrintCase.h"
#include "FakeRawLink.h"
#include "FrameTestPatterns.h"
#include "WaitUntil.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// A window at a known place showing pixels no two nearby of which are alike,
// outside any window manager's control.
class PatternWindow : public QRasterWindow {
public:
    explicit PatternWindow(const QRect& geometry)
    {
        setFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        setGeometry(geometry);
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawImage(0, 0, DesktopPrintCase::distinctPixels(size()));
    }
};

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The configurator sending the desktop, on a real X server (Xvfb) that shares
// memory with it: the print area as it is, with its colours scaled, and the play
// window stretched to the print area. Each picture is what the window there shows,
// stretched by Qt's fast scaling, through the colour tables; once the first is
// made, a picture costs no page fault and no allocation but the X connection's
// small ones, none of a picture's size.
TEST(LedScreenManagerOnTheDesktop, PicturesCostNoPageFaultAndNoAllocationOfAPicture)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QRect area(40, 30, 640, 360);
    PatternWindow window(area);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FakeRawLink link;
    LedScreenManager manager(SystemClock::instance(), nullptr, FrameTestPatterns::blockName());
    manager.setupCommunicationInterface(&link);
    manager.setScreenPrintX(area.x());
    manager.setScreenPrintY(area.y());
    const DesktopPrintCase cases[] = {
        {"the print area", {0, 0, 0, 0, 0}, area.size(), 255, 255, 255},
        {"the print area, colours scaled", {0, 0, 0, 0, 0}, area.size(), 200, 255, 64},
        {"the play window stretched, colours scaled", {1, area.x(), area.y(), area.width(), area.height()},
         QSize(800, 450), 10, 128, 255},
    };
    for (const DesktopPrintCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(manager);
        const QImage expected = c.expected(DesktopPrintCase::distinctPixels(area.size()), manager);
        int wrong = 0;
        const auto connection = QObject::connect(&manager, &LedScreenManager::signalSendScreenImage,
                                                 [&](QImage* picture) { wrong += *picture != expected; });
        // The window shows once the server has drawn it.
        ASSERT_TRUE(waitUntil([&] {
            wrong = 0;
            manager.sendScreenImage();
            return wrong == 0;
        }));
        constexpr int kPictures = 40;
        const long faultsBefore = minorFaults();
        const AllocationCounter allocations;
        for (int i = 0; i < kPictures; ++i)
            manager.sendScreenImage();
        const long faults = minorFaults() - faultsBefore;
        EXPECT_EQ(wrong, 0);
        EXPECT_LT(faults, kPictures / 2);
        // The X connection's replies and bookkeeping, a few hundred bytes each.
        EXPECT_LT(allocations.largest(), 4096u);
        std::printf("%s: %.2f page faults, %.2f allocations per picture, the largest %zu bytes\n", c.what,
                    double(faults) / kPictures, double(allocations.count()) / kPictures, allocations.largest());
        QObject::disconnect(connection);
    }
}

} // namespace
